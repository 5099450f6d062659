#pragma once

#include "framework/io/StreamReader.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"

namespace IO {

// Reads a stream as text: bytes, lines (split at "\n"; a "\r" before it stays) or the whole of it.
class TextReader : public StreamReader {
    CORE_DECLARE_CLASS(TextReader)
public:
    ~TextReader() override;

    unsigned char ReadChar();
    Util::String ReadLine();
    // The whole stream up to its first zero byte.
    Util::String ReadAll();
    Util::Array<Util::String> ReadAllLines();

private:
    bool m_LineHitEnd = false;
};

// Writes text into a stream.
class TextWriter : public StreamWriter {
    CORE_DECLARE_CLASS(TextWriter)
public:
    ~TextWriter() override;

    void WriteChar(unsigned char c);
    void WriteString(const Util::String& text);
    void WriteFormatted(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void WriteLine(const Util::String& text);
    void WriteLines(const Util::Array<Util::String>& lines);
};

} // namespace IO
