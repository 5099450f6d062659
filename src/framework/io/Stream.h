#pragma once

#include <memory>

#include "framework/core/RefCount.h"
#include "framework/io/URI.h"
#include "framework/util/String.h"

namespace IO {

// The framework's abstract byte stream. Readers and writers work on shared pointers to streams; the
// access mode chosen before Open decides how a period of use starts. The base class reads and writes
// nothing.
class Stream : public Core::RefCount {
    CORE_DECLARE_CLASS(Stream)
public:
    enum ENUM_ACCESS_MODE {
        ReadAccess = 0,
        WriteAccess = 1,     // an existing file is truncated, a memory stream emptied
        AppendAccess = 2,    // writing continues at the end
        ReadWriteAccess = 3, // an existing file, not truncated
    };
    enum ENUM_ACCESS_PATTERN {
        RandomPattern = 0,
        SequentialPattern = 1,
    };
    enum ENUM_SEEK_ORIGIN {
        SeekBegin = 0,
        SeekCurrent = 1,
        SeekEnd = 2,
    };

    ~Stream() override;

    virtual bool CanRead() const;
    virtual bool CanWrite() const;
    virtual bool CanSeek() const;
    virtual bool CanBeMapped() const;
    virtual void SetSize(int size);
    virtual int GetSize() const;
    virtual int GetPosition() const;
    virtual bool Open();
    virtual void Close();
    virtual void Write(const void* data, int n);
    virtual int Read(void* buffer, int n);
    virtual void Seek(int offset, ENUM_SEEK_ORIGIN origin);
    virtual void Flush();
    virtual bool Eof() const;
    virtual void* Map();
    virtual void Unmap();

    void SetFileName(const Util::String& name) { m_FileName = name; }
    const Util::String& GetFileName() const { return m_FileName; }
    void SetAccessMode(ENUM_ACCESS_MODE mode) { m_AccessMode = mode; }
    ENUM_ACCESS_MODE GetAccessMode() const { return m_AccessMode; }
    void SetAccessPattern(ENUM_ACCESS_PATTERN pattern) { m_AccessPattern = pattern; }
    ENUM_ACCESS_PATTERN GetAccessPattern() const { return m_AccessPattern; }
    // Switches the byte scrambling of file reads and writes.
    void SetEncrtpyDecrypt(bool on) { m_Scramble = on; }
    bool IsScrambled() const { return m_Scramble; }
    void SetURI(const URI& uri) { m_URI = uri; }
    const URI& GetURI() const { return m_URI; }
    bool IsOpen() const { return m_IsOpen; }
    bool IsMapped() const { return m_IsMapped; }

protected:
    ENUM_ACCESS_MODE m_AccessMode = ReadAccess;
    ENUM_ACCESS_PATTERN m_AccessPattern = SequentialPattern;
    bool m_IsOpen = false;
    bool m_IsMapped = false;
    Util::String m_FileName;
    URI m_URI;
    bool m_Scramble = false;
};

// Scrambles or unscrambles (the step is its own inverse) a buffer in place and returns it.
void* encryptDecrypt(void* buffer, int length);

} // namespace IO
