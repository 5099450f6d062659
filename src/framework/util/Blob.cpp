/*
 * Manages the byte block of a Blob: construction from data and assignment go through Set, which
 * relies on SetSize for room, and SetSize replaces the block only when it is too small.
 */
#include "framework/util/Blob.h"

#include <cstring>

namespace Util {

Blob::Blob(const void* data, int size) {
    Set(data, size);
}

Blob::Blob(const Blob& other) {
    *this = other;
}

Blob& Blob::operator=(const Blob& other) {
    if (this != &other) {
        // An empty source empties the target: keeping the old bytes would hand back stale data.
        Set(other.m_pData, other.m_pData ? other.m_Size : 0);
    }
    return *this;
}

Blob::~Blob() {
    delete[] m_pData;
}

void Blob::SetSize(int size) {
    if (size <= 0) {
        m_Size = 0;
        return;
    }
    if (m_AllocSize < size) {
        // The old bytes are not carried over, so a caller that grows the blob must write its whole
        // content again.
        delete[] m_pData;
        m_pData = new unsigned char[size];
        m_AllocSize = size;
    }
    m_Size = size;
}

void Blob::Set(const void* data, int size) {
    if (data == nullptr || size <= 0) {
        m_Size = 0;
        return;
    }
    SetSize(size);
    // memmove, as the source may overlap this blob's own block.
    std::memmove(m_pData, data, size);
}

void Blob::Clear() {
    delete[] m_pData;
    m_pData = nullptr;
    m_Size = 0;
    m_AllocSize = 0;
}

int Blob::BinaryCompare(const Blob& other) const {
    if (m_Size != other.m_Size) {
        return m_Size > other.m_Size ? 1 : -1;
    }
    // Returning here keeps the null pointer of a blob without a block away from memcmp.
    if (m_Size == 0) {
        return 0;
    }
    return std::memcmp(m_pData, other.m_pData, m_Size);
}

} // namespace Util
