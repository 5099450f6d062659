/*
 * Holds elements in one heap block in which every slot, used or not, is a constructed T, so T
 * needs a default constructor and assignment. Insertion and erasure go through Move, which shifts
 * the tail and sets the new size, while Grow and GrowTo replace the block when it is too small. A
 * replacement makes earlier pointers, references and iterators invalid. The sorted methods rely on
 * the elements already being in order and on < and == agreeing with each other.
 */
#pragma once

#include <cassert>
#include <utility>

namespace Util {

// A growable array that stores its elements by value. The grow step sets the first allocation; later
// growth is by half the capacity (at most 65536 elements a step), so appends stay amortised. Sorted
// arrays support binary search and sorted insertion, on which Map and HashTable are built.
template <class T> class Array {
public:
    static constexpr int DefaultGrow = 8;

    Array() : m_Grow(DefaultGrow), m_Capacity(0), m_Size(0), m_pElements(nullptr) {}
    Array(int capacity, int grow)
        : m_Grow(grow == 0 ? DefaultGrow : grow), m_Capacity(0), m_Size(0), m_pElements(nullptr) {
        if (capacity > 0) {
            m_pElements = new T[capacity];
            m_Capacity = capacity;
        }
    }
    Array(const Array& other) : m_Grow(0), m_Capacity(0), m_Size(0), m_pElements(nullptr) { Copy(other); }
    Array(Array&& other) noexcept
        : m_Grow(other.m_Grow), m_Capacity(other.m_Capacity), m_Size(other.m_Size),
          m_pElements(other.m_pElements) {
        other.m_Grow = DefaultGrow;
        other.m_Capacity = 0;
        other.m_Size = 0;
        other.m_pElements = nullptr;
    }
    ~Array() { Delete(); }

    Array& operator=(const Array& other) {
        if (this == &other) {
            return *this;
        }
        // The existing block is reused when the source fits, which saves an allocation and keeps
        // this array's own capacity. Slots beyond the new size are reset while m_Size still holds
        // the old one; when the source is longer, that range is empty.
        if (m_Capacity > 0 && m_Capacity >= other.m_Size) {
            for (int i = 0; i < other.m_Size; ++i) {
                m_pElements[i] = other.m_pElements[i];
            }
            ReleaseSlots(other.m_Size, m_Size);
            m_Size = other.m_Size;
            m_Grow = other.m_Grow;
        } else {
            Delete();
            Copy(other);
        }
        return *this;
    }
    Array& operator=(Array&& other) noexcept {
        if (this != &other) {
            // After Delete this array is empty, so the swaps leave the source empty too; its grow
            // step of 0 is read as DefaultGrow by the next Grow.
            Delete();
            std::swap(m_Grow, other.m_Grow);
            std::swap(m_Capacity, other.m_Capacity);
            std::swap(m_Size, other.m_Size);
            std::swap(m_pElements, other.m_pElements);
        }
        return *this;
    }

    // Takes grow step, capacity and elements from the source; the array must hold no storage.
    void Copy(const Array& other) {
        m_Grow = other.m_Grow;
        m_Capacity = other.m_Capacity;
        m_Size = other.m_Size;
        m_pElements = nullptr;
        if (m_Capacity > 0) {
            m_pElements = new T[m_Capacity];
            for (int i = 0; i < m_Size; ++i) {
                m_pElements[i] = other.m_pElements[i];
            }
        }
    }

    void Delete() {
        delete[] m_pElements;
        m_pElements = nullptr;
        m_Grow = 0;
        m_Capacity = 0;
        m_Size = 0;
    }

    int Size() const { return m_Size; }
    int Capacity() const { return m_Capacity; }
    int GrowStep() const { return m_Grow; }
    bool IsEmpty() const { return m_Size == 0; }

    T& operator[](int index) {
        assert(index >= 0 && index < m_Size);
        return m_pElements[index];
    }
    const T& operator[](int index) const {
        assert(index >= 0 && index < m_Size);
        return m_pElements[index];
    }
    T& Front() { return (*this)[0]; }
    const T& Front() const { return (*this)[0]; }
    T& Back() { return (*this)[m_Size - 1]; }
    const T& Back() const { return (*this)[m_Size - 1]; }

    T* begin() { return m_pElements; }
    T* end() { return m_pElements + m_Size; }
    const T* begin() const { return m_pElements; }
    const T* end() const { return m_pElements + m_Size; }

    void Append(const T& element) {
        if (m_Size == m_Capacity) {
            Grow();
        }
        m_pElements[m_Size] = element;
        ++m_Size;
    }

    void Insert(int index, const T& element) {
        if (index < 0 || index > m_Size) {
            return;
        }
        if (index == m_Size) {
            Append(element);
            return;
        }
        // Move leaves the old element in the slot at index, still constructed, and the assignment
        // then overwrites it.
        Move(index, index + 1);
        m_pElements[index] = element;
    }

    // Moves the elements [from, size) so that they start at `to`. A downward move closes a gap and
    // shrinks the array; the vacated slots are reset so that they hold nothing alive.
    void Move(int from, int to) {
        // from may equal the size: erasing the last of 5 elements calls Move(5, 4), which copies
        // nothing, resets slot 4 and sets the size to 4.
        if (from == to || from < 0 || to < 0 || from > m_Size) {
            return;
        }
        int newSize = m_Size - from + to;
        while (m_Capacity < newSize) {
            Grow();
        }
        int count = m_Size - from;
        if (to < from) {
            for (int i = 0; i < count; ++i) {
                m_pElements[to + i] = m_pElements[from + i];
            }
            ReleaseSlots(newSize, m_Size);
        } else {
            // Copying upwards starts at the last element, because the ranges can overlap and a
            // forward loop would overwrite elements not yet copied.
            for (int i = count - 1; i >= 0; --i) {
                m_pElements[to + i] = m_pElements[from + i];
            }
        }
        m_Size = newSize;
    }

    void EraseIndex(int index) {
        if (index < 0 || index >= m_Size) {
            return;
        }
        Move(index + 1, index);
    }
    // Removes every element equal to the given one; returns how many went.
    int EraseValue(const T& element) {
        int removed = 0;
        // Going from the back, an erase shifts only elements that were already checked, so none is
        // skipped.
        for (int i = m_Size - 1; i >= 0; --i) {
            if (m_pElements[i] == element) {
                EraseIndex(i);
                ++removed;
            }
        }
        return removed;
    }
    // Size 0, storage kept.
    void Clear() {
        ReleaseSlots(0, m_Size);
        m_Size = 0;
    }
    int FindIndex(const T& element) const {
        for (int i = 0; i < m_Size; ++i) {
            if (m_pElements[i] == element) {
                return i;
            }
        }
        return -1;
    }
    bool Contains(const T& element) const { return FindIndex(element) != -1; }
    void Reserve(int capacity) {
        if (capacity > m_Capacity) {
            GrowTo(capacity);
        }
    }

    void Grow() {
        int capacity;
        if (m_Capacity == 0) {
            capacity = m_Grow > 0 ? m_Grow : DefaultGrow;
        } else if (m_Capacity == 1) {
            // Half of 1 rounds down to 0, so the general rule would never grow a capacity of 1.
            capacity = 9;
        } else if (m_Capacity <= 131073) {
            // A capacity of 8 goes to 12, 18 and then 27. At 131073 the half is exactly 65536,
            // where the fixed step below takes over.
            capacity = m_Capacity + m_Capacity / 2;
        } else {
            capacity = m_Capacity + 65536;
        }
        GrowTo(capacity);
    }

    void GrowTo(int capacity) {
        T* elements = new T[capacity];
        for (int i = 0; i < m_Size && i < capacity; ++i) {
            elements[i] = std::move(m_pElements[i]);
        }
        delete[] m_pElements;
        m_pElements = elements;
        m_Capacity = capacity;
        if (m_Size > capacity) {
            m_Size = capacity;
        }
    }

    // n is the number of candidates left in [lo, hi]. With 5 the middle has 2 on each side; with 4
    // it is the second one, leaving 1 on the left and 2 on the right. Among equal elements the
    // index found may be that of any of them, not just the first.
    int BinarySearchIndex(const T& element) const {
        int lo = 0;
        int hi = m_Size - 1;
        int n = m_Size;
        while (lo <= hi) {
            if (n >= 2) {
                int half = n / 2;
                bool odd = (n & 1) != 0;
                int mid = odd ? lo + half : lo + half - 1;
                if (element < m_pElements[mid]) {
                    hi = mid - 1;
                    n = odd ? half : half - 1;
                } else if (m_pElements[mid] < element) {
                    lo = mid + 1;
                    n = half;
                } else {
                    return mid;
                }
            } else if (n == 1) {
                return element == m_pElements[lo] ? lo : -1;
            } else {
                return -1;
            }
        }
        return -1;
    }

    // An equal element goes behind its equals; otherwise a second search finds the first element
    // that is not smaller. In 1, 3, 3, 5 a new 3 is found at index 1 and inserted at 3; a 4 is not
    // found and also lands at 3. Returns the index used.
    int InsertSorted(const T& element) {
        if (m_Size == 0) {
            Append(element);
            return 0;
        }
        int found = BinarySearchIndex(element);
        if (found != -1) {
            return InsertAtEndOfIdenticalRange(found, element);
        }
        int lo = 0;
        int hi = m_Size;
        while (lo < hi) {
            int mid = lo + (hi - lo) / 2;
            if (m_pElements[mid] < element) {
                lo = mid + 1;
            } else {
                hi = mid;
            }
        }
        Insert(lo, element);
        return lo;
    }

    int InsertAtEndOfIdenticalRange(int start, const T& element) {
        int i = start + 1;
        while (i < m_Size && m_pElements[i] == element) {
            ++i;
        }
        Insert(i, element);
        return i;
    }

private:
    // Assigning T() lets go of what an element owned, yet leaves the slot constructed, as delete[]
    // will destroy every slot of the block.
    void ReleaseSlots(int from, int to) {
        for (int i = from; i < to; ++i) {
            m_pElements[i] = T();
        }
    }

    int m_Grow;
    int m_Capacity;
    int m_Size;
    T* m_pElements;
};

} // namespace Util
