#include "framework/io/FileStream.h"

#include <cstring>
#include <vector>

#include "framework/io/AndroidFSWrapper.h"

namespace IO {

CORE_IMPLEMENT_CLASS(FileStream, "IO::FileStream", &Stream::ms_Rtti, nullptr)

using ANDROID_OS::AndroidFSWrapper;

FileStream::~FileStream() {
    if (IsOpen()) {
        Close();
    }
    delete[] m_pMapped;
}

bool FileStream::Open() {
    if (m_pHandle != nullptr) {
        Close(); // a second Open starts afresh instead of leaking the first handle
    }
    Stream::Open();
    m_pHandle = AndroidFSWrapper::OpenFile(m_FileName, m_AccessMode, m_AccessPattern);
    if (m_pHandle == nullptr) {
        Stream::Close();
        return false;
    }
    return true;
}

void FileStream::Close() {
    if (IsMapped()) {
        Unmap();
    }
    if (m_pHandle != nullptr) {
        AndroidFSWrapper::CloseFile(m_pHandle);
        m_pHandle = nullptr;
    }
    Stream::Close();
}

void FileStream::Write(const void* data, int n) {
    if (n <= 0 || m_pHandle == nullptr) {
        return;
    }
    if (!m_Scramble) {
        AndroidFSWrapper::Write(m_pHandle, data, n);
        return;
    }
    // The caller's bytes stay as they are: a scrambled copy is written.
    std::vector<unsigned char> copy(static_cast<const unsigned char*>(data),
                                    static_cast<const unsigned char*>(data) + n);
    encryptDecrypt(copy.data(), n);
    AndroidFSWrapper::Write(m_pHandle, copy.data(), n);
}

int FileStream::Read(void* buffer, int n) {
    if (m_pHandle == nullptr || n <= 0) {
        return 0;
    }
    int count = AndroidFSWrapper::Read(m_pHandle, buffer, n);
    if (count > 0 && m_Scramble) {
        encryptDecrypt(buffer, count);
    }
    return count;
}

int FileStream::GetSize() const {
    return m_pHandle ? AndroidFSWrapper::GetFileSize(m_pHandle) : 0;
}

int FileStream::GetPosition() const {
    return m_pHandle ? AndroidFSWrapper::Tell(m_pHandle) : 0;
}

void FileStream::Seek(int offset, ENUM_SEEK_ORIGIN origin) {
    if (m_pHandle != nullptr) {
        AndroidFSWrapper::Seek(m_pHandle, offset, origin);
    }
}

void FileStream::Flush() {
    if (m_pHandle != nullptr) {
        AndroidFSWrapper::Flush(m_pHandle);
    }
}

bool FileStream::Eof() const {
    return m_pHandle == nullptr || AndroidFSWrapper::Eof(m_pHandle);
}

void* FileStream::Map() {
    if (m_pHandle == nullptr) {
        return nullptr;
    }
    delete[] m_pMapped;
    int size = GetSize();
    m_pMapped = new unsigned char[size > 0 ? size : 1];
    Seek(0, SeekBegin);
    int done = 0;
    while (done < size) {
        int count = Read(m_pMapped + done, size - done);
        if (count <= 0) {
            break;
        }
        done += count;
    }
    if (done < size) {
        std::memset(m_pMapped + done, 0, size - done);
    }
    m_IsMapped = true;
    return m_pMapped;
}

void FileStream::Unmap() {
    m_IsMapped = false;
    delete[] m_pMapped;
    m_pMapped = nullptr;
}

} // namespace IO
