#pragma once

#include <memory>

#include "framework/io/ConsoleHandler.h"

namespace IO {

class Stream;
class TextWriter;

// A console handler that writes time-stamped lines into "logfiles.txt" (truncated when it opens).
class LogFileConsoleHandler : public ConsoleHandler {
    CORE_DECLARE_CLASS(LogFileConsoleHandler)
public:
    static constexpr const char* FileName = "logfiles.txt";

    ~LogFileConsoleHandler() override;

    void Open() override;
    void Close() override;
    void Print(const Util::String& text) override;
    void Error(const Util::String& text) override;
    void Warning(const Util::String& text) override;
    void DebugOut(const Util::String& text) override;
    void Network(const Util::String& text) override;

private:
    void WritePiece(const char* mark, const Util::String& text);

    std::shared_ptr<Stream> m_Stream;
    std::shared_ptr<TextWriter> m_Writer;
    bool m_Writing = false;
};

// The local time now as "YYYY-MM-DD hh:mm:ss | ".
Util::String getTimeString();

} // namespace IO
