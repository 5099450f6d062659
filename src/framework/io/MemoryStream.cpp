#include "framework/io/MemoryStream.h"

#include <algorithm>
#include <cstring>

namespace IO {

CORE_IMPLEMENT_CLASS(MemoryStream, "IO::MemoryStream", &Stream::ms_Rtti, nullptr)

MemoryStream::~MemoryStream() {
    if (IsOpen()) {
        Close();
    }
    delete[] m_pBuffer;
}

bool MemoryStream::Open() {
    Stream::Open();
    switch (m_AccessMode) {
    case AppendAccess:
        m_Position = m_Size;
        break;
    case WriteAccess:
        m_Size = 0;
        m_Position = 0;
        break;
    default:
        m_Position = 0;
        break;
    }
    return true;
}

void MemoryStream::Close() {
    if (IsMapped()) {
        Unmap();
    }
    Stream::Close();
}

void MemoryStream::Realloc(int capacity) {
    if (capacity < 0) {
        capacity = 0;
    }
    auto* buffer = new unsigned char[capacity > 0 ? capacity : 1];
    int keep = std::min(capacity, m_Size);
    if (keep > 0) {
        std::memcpy(buffer, m_pBuffer, keep);
    }
    delete[] m_pBuffer;
    m_pBuffer = buffer;
    m_Capacity = capacity;
    m_Size = keep;
    m_Position = std::min(m_Position, m_Size);
}

void MemoryStream::MakeRoom(int n) {
    Realloc(std::max({m_Size + n, m_Capacity + m_Capacity / 2, 16}));
}

void MemoryStream::SetSize(int size) {
    if (size < 0) {
        size = 0;
    }
    if (m_Capacity < size) {
        Realloc(size);
    }
    if (size > m_Size) {
        std::memset(m_pBuffer + m_Size, 0, size - m_Size);
    }
    m_Size = size;
    m_Position = std::min(m_Position, m_Size);
}

void MemoryStream::Write(const void* data, int n) {
    if (n <= 0) {
        return;
    }
    if (m_Capacity < m_Position + n) {
        MakeRoom(n);
    }
    std::memcpy(m_pBuffer + m_Position, data, n);
    m_Position += n;
    m_Size = std::max(m_Size, m_Position);
}

int MemoryStream::Read(void* buffer, int n) {
    int count = std::min(m_Size - m_Position, n);
    if (count <= 0) {
        return 0;
    }
    std::memcpy(buffer, m_pBuffer + m_Position, count);
    m_Position += count;
    return count;
}

void MemoryStream::Seek(int offset, ENUM_SEEK_ORIGIN origin) {
    long position = m_Position; // an unknown origin leaves the position where it is
    if (origin == SeekBegin) {
        position = offset;
    } else if (origin == SeekCurrent) {
        position += offset;
    } else if (origin == SeekEnd) {
        position = static_cast<long>(m_Size) + offset;
    }
    m_Position = static_cast<int>(std::clamp<long>(position, 0, m_Size));
}

void* MemoryStream::Map() {
    m_IsMapped = true;
    return m_pBuffer;
}

void MemoryStream::Unmap() {
    m_IsMapped = false;
}

} // namespace IO
