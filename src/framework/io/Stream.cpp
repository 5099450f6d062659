#include "framework/io/Stream.h"

namespace IO {

CORE_IMPLEMENT_CLASS(Stream, "IO::Stream", &Core::RefCount::ms_Rtti, nullptr)

namespace {

// Every scrambled byte is combined with this one.
constexpr unsigned char ScrambleKey = 0xA7;

} // namespace

void* encryptDecrypt(void* buffer, int length) {
    auto* bytes = static_cast<unsigned char*>(buffer);
    for (int i = 0; i < length; ++i) {
        bytes[i] ^= ScrambleKey;
    }
    return buffer;
}

Stream::~Stream() = default;

// The base stream holds no data: it can do nothing and reads nothing.
bool Stream::CanRead() const {
    return false;
}
bool Stream::CanWrite() const {
    return false;
}
bool Stream::CanSeek() const {
    return false;
}
bool Stream::CanBeMapped() const {
    return false;
}
void Stream::SetSize(int) {}
int Stream::GetSize() const {
    return 0;
}
int Stream::GetPosition() const {
    return 0;
}

bool Stream::Open() {
    m_IsOpen = true;
    return true;
}

void Stream::Close() {
    m_IsOpen = false;
}
void Stream::Write(const void*, int) {}
int Stream::Read(void*, int) {
    return 0;
}
void Stream::Seek(int, ENUM_SEEK_ORIGIN) {}
void Stream::Flush() {}
bool Stream::Eof() const {
    return true;
}

void* Stream::Map() {
    m_IsMapped = true;
    return nullptr;
}

void Stream::Unmap() {
    m_IsMapped = false;
}

} // namespace IO
