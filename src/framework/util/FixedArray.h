/*
 * Owns one heap block whose length is set by SetSize, and copies it element by element.
 */
#pragma once

#include <cassert>

namespace Util {

// An array whose size is set once; the hash table keeps its buckets in one.
template <class T> class FixedArray {
public:
    FixedArray() = default;
    explicit FixedArray(int size) { SetSize(size); }
    FixedArray(const FixedArray& other) { *this = other; }
    FixedArray& operator=(const FixedArray& other) {
        // Without this test a self-assignment would free the elements in SetSize before copying
        // them.
        if (this != &other) {
            SetSize(other.m_Size);
            for (int i = 0; i < m_Size; ++i) {
                m_pElements[i] = other.m_pElements[i];
            }
        }
        return *this;
    }
    ~FixedArray() { Delete(); }

    void SetSize(int size) {
        // Every call drops the old elements, even for the same size; a size of 0 or less leaves
        // the array empty.
        Delete();
        if (size > 0) {
            m_pElements = new T[size];
            m_Size = size;
        }
    }
    void Delete() {
        delete[] m_pElements;
        m_pElements = nullptr;
        m_Size = 0;
    }

    int Size() const { return m_Size; }
    T& operator[](int index) {
        assert(index >= 0 && index < m_Size);
        return m_pElements[index];
    }
    const T& operator[](int index) const {
        assert(index >= 0 && index < m_Size);
        return m_pElements[index];
    }

private:
    int m_Size = 0;
    T* m_pElements = nullptr;
};

} // namespace Util
