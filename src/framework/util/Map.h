#pragma once

#include <algorithm>
#include <cassert>

#include "framework/util/Array.h"
#include "framework/util/KeyValuePair.h"

namespace Util {

// A map kept as a key-sorted array of pairs and searched by binary search. Equal keys may coexist; they
// stay in the order they were added. During a bulk add pairs are only appended, and sorted at its end.
template <class K, class V> class Map {
public:
    using Pair = KeyValuePair<K, V>;

    Map() = default;

    void Add(const K& key, const V& value) {
        if (m_BulkAdd) {
            m_Pairs.Append(Pair(key, value));
        } else {
            m_Pairs.InsertSorted(Pair(key, value));
        }
    }
    void Add(const Pair& pair) { Add(pair.Key(), pair.Value()); }

    void BeginBulkAdd() { m_BulkAdd = true; }
    void EndBulkAdd() {
        m_BulkAdd = false;
        std::stable_sort(m_Pairs.begin(), m_Pairs.end());
    }

    int FindIndex(const K& key) const { return m_Pairs.BinarySearchIndex(Pair(key)); }
    bool Contains(const K& key) const { return FindIndex(key) != -1; }

    int Size() const { return m_Pairs.Size(); }
    bool IsEmpty() const { return m_Pairs.IsEmpty(); }
    void Clear() { m_Pairs.Clear(); }

    const K& KeyAtIndex(int index) const { return m_Pairs[index].Key(); }
    V& ValueAtIndex(int index) { return m_Pairs[index].Value(); }
    const V& ValueAtIndex(int index) const { return m_Pairs[index].Value(); }
    Pair& PairAtIndex(int index) { return m_Pairs[index]; }
    const Pair& PairAtIndex(int index) const { return m_Pairs[index]; }

    // The value of a key that is present (callers test Contains first).
    V& operator[](const K& key) {
        int index = FindIndex(key);
        assert(index != -1);
        return m_Pairs[index].Value();
    }
    const V& operator[](const K& key) const {
        int index = FindIndex(key);
        assert(index != -1);
        return m_Pairs[index].Value();
    }

    void EraseAtIndex(int index) { m_Pairs.EraseIndex(index); }
    bool Erase(const K& key) {
        int index = FindIndex(key);
        if (index == -1) {
            return false;
        }
        m_Pairs.EraseIndex(index);
        return true;
    }

    template <class A> A KeysAs() const {
        A keys(m_Pairs.Size(), m_Pairs.Size());
        for (const Pair& pair : m_Pairs) {
            keys.Append(pair.Key());
        }
        return keys;
    }
    template <class A> A ValuesAs() const {
        A values(m_Pairs.Size(), m_Pairs.Size());
        for (const Pair& pair : m_Pairs) {
            values.Append(pair.Value());
        }
        return values;
    }

    Pair* begin() { return m_Pairs.begin(); }
    Pair* end() { return m_Pairs.end(); }
    const Pair* begin() const { return m_Pairs.begin(); }
    const Pair* end() const { return m_Pairs.end(); }

private:
    Array<Pair> m_Pairs;
    bool m_BulkAdd = false;
};

} // namespace Util
