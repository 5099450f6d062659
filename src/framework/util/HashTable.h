#pragma once

#include <cassert>

#include "framework/util/Array.h"
#include "framework/util/FixedArray.h"
#include "framework/util/KeyValuePair.h"
#include "framework/util/String.h"

namespace Util {

inline int HashOf(const String& key) {
    return key.HashCode();
}
inline int HashOf(int key) {
    return key & 0x7FFFFFFF;
}

// A hash table with a fixed number of buckets, each a key-sorted array searched by binary search.
// Add does not test for a present key; callers that need unique keys test Contains first.
template <class K, class V> class HashTable {
public:
    using Pair = KeyValuePair<K, V>;

    explicit HashTable(int buckets = 128) : m_Buckets(buckets) {}

    int Add(const K& key, const V& value) { return Add(Pair(key, value)); }
    int Add(const Pair& pair) {
        Bucket(pair.Key()).InsertSorted(pair);
        return ++m_Count;
    }

    bool Contains(const K& key) const {
        if (m_Count == 0) {
            return false;
        }
        return Bucket(key).BinarySearchIndex(Pair(key)) != -1;
    }

    // The value of a key, or null when it is absent.
    V* Find(const K& key) {
        if (m_Count == 0) {
            return nullptr;
        }
        Array<Pair>& bucket = Bucket(key);
        int index =
            bucket.Size() == 1 ? (bucket[0].Key() == key ? 0 : -1) : bucket.BinarySearchIndex(Pair(key));
        return index == -1 ? nullptr : &bucket[index].Value();
    }
    const V* Find(const K& key) const { return const_cast<HashTable*>(this)->Find(key); }

    // The value of a present key (callers test Contains first).
    V& operator[](const K& key) {
        V* value = Find(key);
        assert(value != nullptr);
        return *value;
    }
    const V& operator[](const K& key) const {
        const V* value = Find(key);
        assert(value != nullptr);
        return *value;
    }

    // Removes a present key; an absent one is left alone.
    void Erase(const K& key) {
        Array<Pair>& bucket = Bucket(key);
        int index = bucket.BinarySearchIndex(Pair(key));
        if (index == -1) {
            return;
        }
        bucket.EraseIndex(index);
        --m_Count;
    }

    void Clear() {
        for (int i = 0; i < m_Buckets.Size(); ++i) {
            m_Buckets[i].Clear();
        }
        m_Count = 0;
    }

    int Size() const { return m_Count; }
    bool IsEmpty() const { return m_Count == 0; }
    int BucketCount() const { return m_Buckets.Size(); }

    // All pairs, bucket 0 first, each bucket in key order.
    Array<Pair> Content() const {
        Array<Pair> all(m_Count, m_Count);
        for (int i = 0; i < m_Buckets.Size(); ++i) {
            for (const Pair& pair : m_Buckets[i]) {
                all.Append(pair);
            }
        }
        return all;
    }

private:
    Array<Pair>& Bucket(const K& key) { return m_Buckets[HashOf(key) % m_Buckets.Size()]; }
    const Array<Pair>& Bucket(const K& key) const { return m_Buckets[HashOf(key) % m_Buckets.Size()]; }

    FixedArray<Array<Pair>> m_Buckets;
    int m_Count = 0;
};

} // namespace Util
