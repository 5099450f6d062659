#include "framework/io/StreamReader.h"

namespace IO {

CORE_IMPLEMENT_CLASS(StreamReader, "IO::StreamReader", &Core::RefCount::ms_Rtti, nullptr)
CORE_IMPLEMENT_CLASS(StreamWriter, "IO::StreamWriter", &Core::RefCount::ms_Rtti, nullptr)

namespace {

bool OpenStream(Stream* stream, Stream::ENUM_ACCESS_MODE mode, bool& wasOpen) {
    if (stream == nullptr) {
        return false;
    }
    if (stream->IsOpen()) {
        wasOpen = true;
        return true;
    }
    wasOpen = false;
    stream->SetAccessMode(mode);
    return stream->Open();
}

void CloseStream(Stream* stream, bool wasOpen) {
    if (stream != nullptr && !wasOpen && stream->IsOpen()) {
        stream->Close();
    }
}

} // namespace

StreamReader::~StreamReader() = default;

bool StreamReader::Open() {
    m_IsOpen = OpenStream(m_Stream.get(), Stream::ReadAccess, m_StreamWasOpen);
    return m_IsOpen;
}

void StreamReader::Close() {
    CloseStream(m_Stream.get(), m_StreamWasOpen);
    m_IsOpen = false;
}

bool StreamReader::Eof() const {
    return m_Stream == nullptr || m_Stream->Eof();
}

StreamWriter::~StreamWriter() = default;

bool StreamWriter::Open() {
    m_IsOpen = OpenStream(m_Stream.get(), Stream::WriteAccess, m_StreamWasOpen);
    return m_IsOpen;
}

void StreamWriter::Close() {
    CloseStream(m_Stream.get(), m_StreamWasOpen);
    m_IsOpen = false;
}

} // namespace IO
