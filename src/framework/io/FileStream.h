#pragma once

#include <cstdio>

#include "framework/io/Stream.h"

namespace IO {

// A stream on a file, through the file-system wrapper. It can scramble every byte it reads or writes;
// mapping reads the whole file into a private copy.
class FileStream : public Stream {
    CORE_DECLARE_CLASS(FileStream)
public:
    ~FileStream() override;

    bool CanRead() const override { return true; }
    bool CanWrite() const override { return true; }
    bool CanSeek() const override { return true; }
    bool CanBeMapped() const override { return true; }
    int GetSize() const override;
    int GetPosition() const override;
    bool Open() override;
    void Close() override;
    void Write(const void* data, int n) override;
    int Read(void* buffer, int n) override;
    void Seek(int offset, ENUM_SEEK_ORIGIN origin) override;
    void Flush() override;
    bool Eof() const override;
    void* Map() override;
    void Unmap() override;

private:
    FILE* m_pHandle = nullptr;
    unsigned char* m_pMapped = nullptr;
};

} // namespace IO
