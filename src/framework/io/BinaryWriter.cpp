#include "framework/io/BinaryWriter.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace IO {

CORE_IMPLEMENT_CLASS(BinaryWriter, "IO::BinaryWriter", &StreamWriter::ms_Rtti, nullptr)

BinaryWriter::~BinaryWriter() {
    if (IsOpen()) {
        Close();
    }
}

void BinaryWriter::WriteBytes(const void* data, int n) {
    if (n > 0 && m_Stream != nullptr) {
        m_Stream->Write(data, n);
    }
}

template <class T> void BinaryWriter::WriteValue(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    if (m_StreamByteOrder != m_HostByteOrder) {
        std::reverse(bytes, bytes + sizeof(T));
    }
    WriteBytes(bytes, sizeof(T));
}

void BinaryWriter::WriteChar(char v) {
    WriteValue(v);
}
void BinaryWriter::WriteUChar(unsigned char v) {
    WriteValue(v);
}
void BinaryWriter::WriteBool(bool v) {
    WriteValue<unsigned char>(v ? 1 : 0);
}
void BinaryWriter::WriteShort(short v) {
    WriteValue(v);
}
void BinaryWriter::WriteUShort(unsigned short v) {
    WriteValue(v);
}
void BinaryWriter::WriteInt(int v) {
    WriteValue<int32_t>(v);
}
void BinaryWriter::WriteUInt(unsigned int v) {
    WriteValue<uint32_t>(v);
}
void BinaryWriter::WriteLong(long v) {
    WriteValue<int32_t>(static_cast<int32_t>(v));
}
void BinaryWriter::WriteFloat(float v) {
    WriteValue(v);
}
void BinaryWriter::WriteDouble(double v) {
    WriteValue(v);
}

void BinaryWriter::WriteFloat2(const Math::float2& v) {
    WriteFloat(v.x);
    WriteFloat(v.y);
}

void BinaryWriter::WriteFloat3(const Math::float3& v) {
    WriteFloat(v.x);
    WriteFloat(v.y);
    WriteFloat(v.z);
}

void BinaryWriter::WriteFloat4(const Math::float4& v) {
    WriteFloat(v.x);
    WriteFloat(v.y);
    WriteFloat(v.z);
    WriteFloat(v.w);
}

void BinaryWriter::WritePoint(const Math::float4& v) {
    WriteFloat3(Math::float3(v.x, v.y, v.z));
}

void BinaryWriter::WriteVector(const Math::float4& v) {
    WriteFloat3(Math::float3(v.x, v.y, v.z));
}

void BinaryWriter::WriteMatrix44(const Math::matrix44& v) {
    for (float f : v.m) {
        WriteFloat(f);
    }
}

void BinaryWriter::WriteString(const Util::String& v) {
    int length = std::min(v.Length(), 65535);
    WriteUShort(static_cast<unsigned short>(length));
    WriteBytes(v.AsCharPtr(), length);
}

void BinaryWriter::WriteBlob(const Util::Blob& v) {
    WriteUInt(static_cast<unsigned int>(v.Size()));
    WriteBytes(v.GetPtr(), v.Size());
}

void BinaryWriter::WriteRawData(const void* data, int n) {
    WriteBytes(data, n);
}

void BinaryWriter::WriteFloatAsNormalizedUByte2(float x) {
    WriteUShort(static_cast<unsigned short>((x + 1.0) * 32767.5));
}

void BinaryWriter::WriteFloatAsUnsignedNormalizedUByte2(float x) {
    WriteUShort(static_cast<unsigned short>(x * 65535.0));
}

} // namespace IO
