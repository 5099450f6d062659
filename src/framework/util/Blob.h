#pragma once

namespace Util {

// An owned block of bytes, one of the values a Variant carries. Copying copies the bytes; the target
// keeps its block when it is large enough.
class Blob {
public:
    Blob() = default;
    Blob(const void* data, int size);
    Blob(const Blob& other);
    Blob& operator=(const Blob& other);
    ~Blob();

    void Set(const void* data, int size);
    // Makes room for size bytes (their content is undefined until written) and sets the size.
    void SetSize(int size);
    void Clear();

    const void* GetPtr() const { return m_pData; }
    void* GetPtr() { return m_pData; }
    int Size() const { return m_Size; }
    int AllocatedSize() const { return m_AllocSize; }
    bool IsValid() const { return m_pData != nullptr && m_Size > 0; }

    // memcmp order for equal sizes, otherwise the longer blob is greater.
    int BinaryCompare(const Blob& other) const;
    bool operator==(const Blob& other) const { return BinaryCompare(other) == 0; }
    bool operator!=(const Blob& other) const { return BinaryCompare(other) != 0; }

private:
    unsigned char* m_pData = nullptr;
    int m_Size = 0;
    int m_AllocSize = 0;
};

} // namespace Util
