#pragma once

#include <cstdint>

#include "framework/io/StreamReader.h"
#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/math/matrix44.h"
#include "framework/util/Blob.h"
#include "framework/util/String.h"

namespace IO {

// Reads typed values in the binary form: fixed-size values in the host's byte order, strings with an
// unsigned 16-bit length, blobs with a 32-bit one. Reads never go past the end of the data: a value cut
// short has zeros for its missing bytes, and a length larger than what remains ends the read there.
class BinaryReader : public StreamReader {
    CORE_DECLARE_CLASS(BinaryReader)
public:
    ~BinaryReader() override;

    bool Open() override;
    void Close() override;
    bool Eof() const override;
    // Bytes left to read; -1 when the stream cannot tell.
    int Remaining() const;

    // Reading straight from the stream's mapped memory, when the stream can be mapped.
    void SetMemoryMappingEnabled(bool on) { m_MappingEnabled = on; }
    bool IsMapped() const { return m_IsMapped; }
    void SetStreamByteOrder(int order) { m_StreamByteOrder = order; }

    char ReadChar();
    unsigned char ReadUChar();
    bool ReadBool();
    short ReadShort();
    unsigned short ReadUShort();
    int ReadInt();
    unsigned int ReadUInt();
    // Four bytes in the stream, as every long of the binary form.
    long ReadLong();
    float ReadFloat();
    double ReadDouble();
    Math::float2 ReadFloat2();
    Math::float3 ReadFloat3();
    Math::float4 ReadFloat4();
    Math::point ReadPoint();
    Math::vector ReadVector();
    Math::matrix44 ReadMatrix44();
    Util::String ReadString();
    Util::Blob ReadBlob();
    // Returns the number of bytes read.
    int ReadRawData(void* buffer, int n);
    float ReadFloatFromNormalizedUByte2();
    float ReadFloatFromUnsignedNormalizedUByte2();

private:
    template <class T> T ReadValue();
    int ReadBytes(void* buffer, int n);
    void SkipToEnd();

    bool m_MappingEnabled = false;
    bool m_IsMapped = false;
    int m_StreamByteOrder = 1;
    int m_HostByteOrder = 1;
    const unsigned char* m_pCursor = nullptr;
    const unsigned char* m_pEnd = nullptr;
};

} // namespace IO
