#include "framework/io/LogFileConsoleHandler.h"

#include <ctime>

#include "framework/io/FileStream.h"
#include "framework/io/TextReader.h"

namespace IO {

CORE_IMPLEMENT_CLASS(LogFileConsoleHandler, "IO::LogFileConsoleHandler", &ConsoleHandler::ms_Rtti, nullptr)

Util::String getTimeString() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Util::String text;
    text.Format("%04d-%02d-%02d %02d:%02d:%02d | ", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

LogFileConsoleHandler::~LogFileConsoleHandler() {
    if (IsOpen()) {
        Close();
    }
}

void LogFileConsoleHandler::Open() {
    ConsoleHandler::Open();
    std::shared_ptr<FileStream> stream = FileStream::Create();
    stream->SetFileName(FileName);
    m_Stream = stream;
    m_Writer = TextWriter::Create();
    m_Writer->SetStream(m_Stream);
    m_Writer->Open();
}

void LogFileConsoleHandler::Close() {
    if (m_Writer != nullptr && m_Writer->IsOpen()) {
        m_Writer->Close();
    }
    m_Writer.reset();
    m_Stream.reset();
    ConsoleHandler::Close();
}

void LogFileConsoleHandler::WritePiece(const char* mark, const Util::String& text) {
    // A failing write logs an error, which would come back here.
    if (m_Writer == nullptr || !m_Writer->IsOpen() || m_Writing) {
        return;
    }
    m_Writing = true;
    Util::String piece = getTimeString();
    piece.Append(mark);
    piece.Append(text);
    m_Writer->WriteString(piece);
    m_Stream->Flush();
    m_Writing = false;
}

void LogFileConsoleHandler::Print(const Util::String& text) {
    WritePiece("", text);
}
void LogFileConsoleHandler::Error(const Util::String& text) {
    WritePiece("[ERROR] ", text);
}
void LogFileConsoleHandler::Warning(const Util::String& text) {
    WritePiece("[WARNING] ", text);
}
void LogFileConsoleHandler::DebugOut(const Util::String& text) {
    WritePiece("[DEBUGOUT] ", text);
}
void LogFileConsoleHandler::Network(const Util::String& text) {
    WritePiece("[NETWORK] ", text);
}

} // namespace IO
