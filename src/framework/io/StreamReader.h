#pragma once

#include <memory>

#include "framework/core/RefCount.h"
#include "framework/io/Stream.h"

namespace IO {

// The base of readers: holds the stream and opens it for reading when the caller has not. A stream that
// was open before the reader opened stays open after the reader closes.
class StreamReader : public Core::RefCount {
    CORE_DECLARE_CLASS(StreamReader)
public:
    ~StreamReader() override;

    virtual bool Open();
    virtual void Close();

    void SetStream(const std::shared_ptr<Stream>& stream) { m_Stream = stream; }
    const std::shared_ptr<Stream>& GetStream() const { return m_Stream; }
    bool HasStream() const { return m_Stream != nullptr; }
    bool IsOpen() const { return m_IsOpen; }
    virtual bool Eof() const;

protected:
    std::shared_ptr<Stream> m_Stream;
    bool m_IsOpen = false;
    bool m_StreamWasOpen = false;
};

// The base of writers, as StreamReader with the stream opened for writing.
class StreamWriter : public Core::RefCount {
    CORE_DECLARE_CLASS(StreamWriter)
public:
    ~StreamWriter() override;

    virtual bool Open();
    virtual void Close();

    void SetStream(const std::shared_ptr<Stream>& stream) { m_Stream = stream; }
    const std::shared_ptr<Stream>& GetStream() const { return m_Stream; }
    bool HasStream() const { return m_Stream != nullptr; }
    bool IsOpen() const { return m_IsOpen; }

protected:
    std::shared_ptr<Stream> m_Stream;
    bool m_IsOpen = false;
    bool m_StreamWasOpen = false;
};

} // namespace IO
