#include "framework/io/AndroidConsoleHandler.h"

#include <cstdio>

namespace ANDROID_OS {

CORE_IMPLEMENT_CLASS(AndroidConsoleHandler, "AndroidConsoleHandler", &IO::ConsoleHandler::ms_Rtti, nullptr)

namespace {

// One log entry: priority letter, tag and text on one line (a trailing line break of the text is the
// entry's own end).
void WriteLogEntry(const char* text) {
    const char* end = "\n";
    int len = Util::String::StrLen(text);
    if (len > 0 && text[len - 1] == '\n') {
        end = "";
    }
    std::fprintf(stderr, "D/%s: %s%s", AndroidConsoleHandler::Tag, text, end);
    std::fflush(stderr);
}

} // namespace

void AndroidConsoleHandler::DebugOut(const Util::String& text) {
    WriteLogEntry(text.AsCharPtr());
}

void AndroidConsoleHandler::Print(const Util::String& text) {
    DebugOut(text);
}

void AndroidConsoleHandler::Error(const Util::String& text) {
    Util::String line;
    line.Format("*** ERROR ***  %s", text.AsCharPtr());
    DebugOut(line);
}

void AndroidConsoleHandler::Warning(const Util::String& text) {
    Util::String line;
    line.Format("### WARNING ###  %s", text.AsCharPtr());
    DebugOut(line);
}

void AndroidConsoleHandler::Confirm(const Util::String& text) {
    Util::String line;
    line.Format("@@@ CONFIRM @@@  %s", text.AsCharPtr());
    DebugOut(line);
}

void AndroidConsoleHandler::Network(const Util::String& text) {
    Util::String line;
    line.Format("=== NETWORK ===  %s", text.AsCharPtr());
    DebugOut(line);
}

bool AndroidConsoleHandler::HasInput() {
    return false;
}

Util::String AndroidConsoleHandler::GetInput() {
    return Util::String();
}

} // namespace ANDROID_OS
