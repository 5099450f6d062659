#include "framework/io/TextReader.h"

#include <cstdarg>
#include <cstring>
#include <vector>

namespace IO {

CORE_IMPLEMENT_CLASS(TextReader, "IO::TextReader", &StreamReader::ms_Rtti, nullptr)
CORE_IMPLEMENT_CLASS(TextWriter, "IO::TextWriter", &StreamWriter::ms_Rtti, nullptr)

TextReader::~TextReader() {
    if (IsOpen()) {
        Close();
    }
}

unsigned char TextReader::ReadChar() {
    unsigned char c = 0;
    if (m_Stream != nullptr) {
        m_Stream->Read(&c, 1);
    }
    return c;
}

Util::String TextReader::ReadLine() {
    Util::String line;
    m_LineHitEnd = true;
    if (m_Stream == nullptr) {
        return line;
    }
    while (!m_Stream->Eof()) {
        char c = 0;
        if (m_Stream->Read(&c, 1) != 1) {
            break;
        }
        if (c == '\n') {
            m_LineHitEnd = false;
            break;
        }
        line.AppendRange(&c, 1);
    }
    return line;
}

Util::String TextReader::ReadAll() {
    if (m_Stream == nullptr) {
        return Util::String();
    }
    int size = m_Stream->GetSize();
    if (size <= 0) {
        return Util::String();
    }
    m_Stream->Seek(0, Stream::SeekBegin);
    std::vector<char> bytes(size + 1, '\0');
    int count = m_Stream->Read(bytes.data(), size);
    bytes[count > 0 ? count : 0] = '\0';
    return Util::String(bytes.data());
}

Util::Array<Util::String> TextReader::ReadAllLines() {
    Util::Array<Util::String> lines;
    while (m_Stream != nullptr && !m_Stream->Eof()) {
        Util::String line = ReadLine();
        // A file notices its end only when a read finds nothing: that is no line.
        if (line.IsEmpty() && m_LineHitEnd) {
            break;
        }
        lines.Append(line);
    }
    return lines;
}

TextWriter::~TextWriter() {
    if (IsOpen()) {
        Close();
    }
}

void TextWriter::WriteChar(unsigned char c) {
    if (m_Stream != nullptr) {
        m_Stream->Write(&c, 1);
    }
}

void TextWriter::WriteString(const Util::String& text) {
    if (m_Stream != nullptr) {
        m_Stream->Write(text.AsCharPtr(), text.Length());
    }
}

void TextWriter::WriteFormatted(const char* fmt, ...) {
    Util::String text;
    va_list args;
    va_start(args, fmt);
    text.FormatArgList(fmt, args);
    va_end(args);
    WriteString(text);
}

void TextWriter::WriteLine(const Util::String& text) {
    WriteString(text);
    WriteChar('\n');
}

void TextWriter::WriteLines(const Util::Array<Util::String>& lines) {
    for (const Util::String& line : lines) {
        WriteLine(line);
    }
}

} // namespace IO
