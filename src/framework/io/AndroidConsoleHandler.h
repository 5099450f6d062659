#pragma once

#include "framework/io/ConsoleHandler.h"

namespace ANDROID_OS {

// The console handler of the running game: every level goes to the system log at debug priority, with
// a mark in front of errors, warnings, confirmations and network lines. On this platform the system log
// is the error stream, one "D/<tag>: text" line per message.
class AndroidConsoleHandler : public IO::ConsoleHandler {
    CORE_DECLARE_CLASS(AndroidConsoleHandler)
public:
    static constexpr const char* Tag = "Orvik";

    void Print(const Util::String& text) override;
    void Error(const Util::String& text) override;
    void Warning(const Util::String& text) override;
    void Confirm(const Util::String& text) override;
    void DebugOut(const Util::String& text) override;
    void Network(const Util::String& text) override;
    bool HasInput() override;
    Util::String GetInput() override;
};

} // namespace ANDROID_OS
