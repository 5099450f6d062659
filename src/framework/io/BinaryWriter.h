#pragma once

#include "framework/io/StreamReader.h"
#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/math/matrix44.h"
#include "framework/util/Blob.h"
#include "framework/util/String.h"

namespace IO {

// Writes typed values in the binary form that BinaryReader reads. Writing always goes through the
// stream: a file's mapped memory is a private copy that would never reach the file.
class BinaryWriter : public StreamWriter {
    CORE_DECLARE_CLASS(BinaryWriter)
public:
    ~BinaryWriter() override;

    void SetStreamByteOrder(int order) { m_StreamByteOrder = order; }

    void WriteChar(char v);
    void WriteUChar(unsigned char v);
    void WriteBool(bool v);
    void WriteShort(short v);
    void WriteUShort(unsigned short v);
    void WriteInt(int v);
    void WriteUInt(unsigned int v);
    void WriteLong(long v);
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteFloat2(const Math::float2& v);
    void WriteFloat3(const Math::float3& v);
    void WriteFloat4(const Math::float4& v);
    void WritePoint(const Math::float4& v);
    void WriteVector(const Math::float4& v);
    void WriteMatrix44(const Math::matrix44& v);
    // At most 65535 bytes: a longer string is cut so that length and bytes agree.
    void WriteString(const Util::String& v);
    void WriteBlob(const Util::Blob& v);
    void WriteRawData(const void* data, int n);
    void WriteFloatAsNormalizedUByte2(float x);
    void WriteFloatAsUnsignedNormalizedUByte2(float x);

private:
    template <class T> void WriteValue(T value);
    void WriteBytes(const void* data, int n);

    int m_StreamByteOrder = 1;
    int m_HostByteOrder = 1;
};

} // namespace IO
