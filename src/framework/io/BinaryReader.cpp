#include "framework/io/BinaryReader.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace IO {

CORE_IMPLEMENT_CLASS(BinaryReader, "IO::BinaryReader", &StreamReader::ms_Rtti, nullptr)

namespace {

void Reverse(void* data, int n) {
    auto* bytes = static_cast<unsigned char*>(data);
    std::reverse(bytes, bytes + n);
}

} // namespace

BinaryReader::~BinaryReader() {
    if (IsOpen()) {
        Close();
    }
}

bool BinaryReader::Open() {
    if (!StreamReader::Open()) {
        return false;
    }
    m_pCursor = nullptr;
    m_pEnd = nullptr;
    if (m_MappingEnabled && m_Stream->CanBeMapped()) {
        m_pCursor = static_cast<const unsigned char*>(m_Stream->Map());
        if (m_pCursor != nullptr) {
            m_pEnd = m_pCursor + m_Stream->GetSize();
            m_IsMapped = true;
        }
    }
    return true;
}

void BinaryReader::Close() {
    StreamReader::Close();
    m_IsMapped = false;
    m_pCursor = nullptr;
    m_pEnd = nullptr;
}

bool BinaryReader::Eof() const {
    if (m_IsMapped) {
        return m_pCursor >= m_pEnd;
    }
    // A file reports its end only after a read has failed there; size and position tell it at once.
    int remaining = Remaining();
    return remaining >= 0 ? remaining == 0 : StreamReader::Eof();
}

int BinaryReader::Remaining() const {
    if (m_IsMapped) {
        return static_cast<int>(m_pEnd - m_pCursor);
    }
    if (m_Stream == nullptr || !m_Stream->CanSeek()) {
        return -1;
    }
    return std::max(0, m_Stream->GetSize() - m_Stream->GetPosition());
}

int BinaryReader::ReadBytes(void* buffer, int n) {
    if (n <= 0) {
        return 0;
    }
    if (m_IsMapped) {
        int count = std::min(n, static_cast<int>(m_pEnd - m_pCursor));
        std::memcpy(buffer, m_pCursor, count);
        m_pCursor += count;
        return count;
    }
    return m_Stream ? m_Stream->Read(buffer, n) : 0;
}

void BinaryReader::SkipToEnd() {
    if (m_IsMapped) {
        m_pCursor = m_pEnd;
    } else if (m_Stream != nullptr) {
        m_Stream->Seek(0, Stream::SeekEnd);
    }
}

template <class T> T BinaryReader::ReadValue() {
    T value{};
    unsigned char bytes[sizeof(T)] = {};
    ReadBytes(bytes, sizeof(T));
    if (m_StreamByteOrder != m_HostByteOrder) {
        Reverse(bytes, sizeof(T));
    }
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

char BinaryReader::ReadChar() {
    return ReadValue<char>();
}
unsigned char BinaryReader::ReadUChar() {
    return ReadValue<unsigned char>();
}
bool BinaryReader::ReadBool() {
    return ReadValue<unsigned char>() != 0;
}
short BinaryReader::ReadShort() {
    return ReadValue<short>();
}
unsigned short BinaryReader::ReadUShort() {
    return ReadValue<unsigned short>();
}
int BinaryReader::ReadInt() {
    return ReadValue<int32_t>();
}
unsigned int BinaryReader::ReadUInt() {
    return ReadValue<uint32_t>();
}
long BinaryReader::ReadLong() {
    return ReadValue<int32_t>();
}
float BinaryReader::ReadFloat() {
    return ReadValue<float>();
}
double BinaryReader::ReadDouble() {
    return ReadValue<double>();
}

Math::float2 BinaryReader::ReadFloat2() {
    float x = ReadFloat();
    float y = ReadFloat();
    return Math::float2(x, y);
}

Math::float3 BinaryReader::ReadFloat3() {
    float x = ReadFloat();
    float y = ReadFloat();
    float z = ReadFloat();
    return Math::float3(x, y, z);
}

Math::float4 BinaryReader::ReadFloat4() {
    float x = ReadFloat();
    float y = ReadFloat();
    float z = ReadFloat();
    float w = ReadFloat();
    return Math::float4(x, y, z, w);
}

Math::point BinaryReader::ReadPoint() {
    Math::float3 v = ReadFloat3();
    return Math::point(v.x, v.y, v.z);
}

Math::vector BinaryReader::ReadVector() {
    Math::float3 v = ReadFloat3();
    return Math::vector(v.x, v.y, v.z);
}

Math::matrix44 BinaryReader::ReadMatrix44() {
    Math::matrix44 m;
    for (float& f : m.m) {
        f = ReadFloat();
    }
    return m;
}

Util::String BinaryReader::ReadString() {
    int length = ReadUShort();
    if (length == 0) {
        return Util::String();
    }
    int remaining = Remaining();
    if (remaining >= 0 && length > remaining) {
        SkipToEnd();
        return Util::String();
    }
    std::vector<char> bytes(length);
    int count = ReadBytes(bytes.data(), length);
    return Util::String(bytes.data(), count);
}

Util::Blob BinaryReader::ReadBlob() {
    unsigned int length = ReadUInt();
    Util::Blob blob;
    if (length == 0) {
        return blob;
    }
    int remaining = Remaining();
    if (length > 0x7FFFFFFFu || (remaining >= 0 && static_cast<int>(length) > remaining)) {
        SkipToEnd();
        return blob;
    }
    blob.SetSize(static_cast<int>(length));
    int count = ReadBytes(blob.GetPtr(), static_cast<int>(length));
    blob.SetSize(count);
    return blob;
}

int BinaryReader::ReadRawData(void* buffer, int n) {
    return ReadBytes(buffer, n);
}

float BinaryReader::ReadFloatFromNormalizedUByte2() {
    return static_cast<float>(ReadUShort() / 32767.5 - 1.0);
}

float BinaryReader::ReadFloatFromUnsignedNormalizedUByte2() {
    return static_cast<float>(ReadUShort() / 65535.0);
}

} // namespace IO
