#pragma once

#include "framework/io/Stream.h"

namespace IO {

// A growable byte buffer used as a stream: files are read into one and handed to the XML reader.
// Closing keeps the data, so a stream written once can be reopened for reading.
class MemoryStream : public Stream {
    CORE_DECLARE_CLASS(MemoryStream)
public:
    ~MemoryStream() override;

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const override { return true; }
    bool CanBeMapped() const override { return true; }
    // Grows with zero bytes, or shrinks (keeping the capacity).
    void SetSize(int size) override;
    int GetSize() const override { return m_Size; }
    int GetPosition() const override { return m_Position; }
    bool Open() override;
    void Close() override;
    void Write(const void* data, int n) override;
    int Read(void* buffer, int n) override;
    void Seek(int offset, ENUM_SEEK_ORIGIN origin) override;
    bool Eof() const override { return m_Position == m_Size; }
    void* Map() override;
    void Unmap() override;

    void Realloc(int capacity);
    bool HasRoom(int n) const { return m_Capacity >= m_Position + n; }
    void MakeRoom(int n);
    unsigned char* GetRawPointer() const { return m_pBuffer; }
    int GetCapacity() const { return m_Capacity; }

private:
    int m_Capacity = 0;
    int m_Size = 0;
    int m_Position = 0;
    unsigned char* m_pBuffer = nullptr;
};

} // namespace IO
