/*
 * Pins down the exact behaviour of the containers: how capacity grows, where equal elements end
 * up, what a failed lookup returns and when stored objects are let go. Array comes first because
 * the map and hash table tests receive their keys, values or contents as arrays. Some expected
 * numbers, such as capacities and hash values, are fixed results of the present rules and have to
 * change together with them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/util/Array.h"
#include "framework/util/Blob.h"
#include "framework/util/HashTable.h"
#include "framework/util/Map.h"
#include "framework/util/String.h"

using Util::Array;
using Util::HashTable;
using Util::Map;
using Util::String;

TEST(Array, GrowthSteps) {
    Array<int> a;
    a.Append(1);
    EXPECT_EQ(a.Capacity(), 8);

    // Half of a capacity of 1 is 0 in whole numbers, so the growth falls back to 8 and gives 1 + 8
    // = 9.
    Array<int> one(1, 0);
    one.Append(1);
    one.Append(2);
    EXPECT_EQ(one.Capacity(), 9);

    // Once there is a capacity, it grows by half of itself and not by the step of 8: 10 + 5 = 15.
    Array<int> mid(10, 8);
    for (int i = 0; i < 11; ++i) {
        mid.Append(i);
    }
    EXPECT_EQ(mid.Capacity(), 15);

    // Growth is capped at 65536. Half of 131074 would be 65537, but the new capacity is 131074 +
    // 65536 = 196610.
    Array<char> big(131074, 8);
    for (int i = 0; i < 131075; ++i) {
        big.Append('x');
    }
    EXPECT_EQ(big.Capacity(), 196610);

    a.Delete();
    a.Append(5); // a deleted array starts again with the default step
    EXPECT_EQ(a.Size(), 1);
    EXPECT_EQ(a.Capacity(), 8);
}

TEST(Array, InsertEraseAndMove) {
    Array<int> a;
    for (int v : {1, 2, 4}) {
        a.Append(v);
    }
    a.Insert(2, 3);
    // An index equal to the size is still valid and appends.
    a.Insert(4, 5);
    a.Insert(9, 99); // outside: ignored
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{1, 2, 3, 4, 5}));
    a.EraseIndex(0);
    // The first erase has moved everything down by one, so index 3 now holds the 5.
    a.EraseIndex(3);
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{2, 3, 4}));
    a.Move(1, 0); // closes a gap: the array shrinks
    EXPECT_EQ(std::vector<int>(a.begin(), a.end()), (std::vector<int>{3, 4}));
    EXPECT_EQ(a.FindIndex(4), 1);
    EXPECT_EQ(a.EraseValue(3), 1);
    EXPECT_EQ(a.Size(), 1);
}

TEST(Array, ErasedAndClearedSlotsReleaseTheirObjects) {
    auto object = std::make_shared<int>(1);
    Array<std::shared_ptr<int>> a;
    a.Append(std::make_shared<int>(0));
    a.Append(object);
    // Erased slots stay allocated, so the array has to reset them. Otherwise the slot would keep a
    // reference and the count would be 2 here; the same goes for Clear below.
    a.EraseIndex(1);
    EXPECT_EQ(object.use_count(), 1);
    a.Append(object);
    a.Clear();
    EXPECT_EQ(object.use_count(), 1);
}

TEST(Array, AssignmentReusesStorageWhenItFits) {
    Array<int> src;
    src.Append(1);
    src.Append(2);
    Array<int> dst(20, 4);
    // Two elements fit into the 20 slots, so the storage stays. The grow step is taken from the
    // source, turning 4 into 8.
    dst = src;
    EXPECT_EQ(dst.Capacity(), 20);
    EXPECT_EQ(dst.GrowStep(), 8);
    EXPECT_EQ(dst.Size(), 2);
    Array<int> small;
    small = src;
    EXPECT_EQ(small.Capacity(), src.Capacity());
    EXPECT_EQ(small[1], 2);
}

TEST(Array, SortedInsertionKeepsEqualElementsInArrivalOrder) {
    using Pair = Util::KeyValuePair<int, char>;
    Array<Pair> a;
    for (auto [k, v] : std::vector<std::pair<int, char>>{{5, 'a'}, {1, 'b'}, {5, 'c'}, {3, 'd'}, {5, 'e'}}) {
        // A new element goes behind those with an equal key: the keys 1, 3, 5, 5, 5 spell b, d, a,
        // c, e.
        a.InsertSorted(Pair(k, v));
    }
    std::string order;
    for (const Pair& p : a) {
        order += p.Value();
    }
    EXPECT_EQ(order, "bdace");
    EXPECT_EQ(a.BinarySearchIndex(Pair(4)), -1);
    EXPECT_EQ(Array<Pair>().BinarySearchIndex(Pair(1)), -1);
}

TEST(Array, BinarySearchFindsEveryElementOfEverySize) {
    // Sizes from 0 to 39 take the halving through even and odd ranges. The array holds even
    // numbers, so the odd ones probe the gaps and the place behind the last element, and -1 the
    // place before the first.
    for (int n = 0; n < 40; ++n) {
        Array<int> a;
        for (int i = 0; i < n; ++i) {
            a.Append(i * 2);
        }
        for (int i = 0; i < n; ++i) {
            ASSERT_EQ(a.BinarySearchIndex(i * 2), i) << "size " << n;
            ASSERT_EQ(a.BinarySearchIndex(i * 2 + 1), -1) << "size " << n;
        }
        ASSERT_EQ(a.BinarySearchIndex(-1), -1);
    }
}

TEST(Map, SortedByKeyWithDuplicatesInInsertionOrder) {
    Map<String, int> m;
    EXPECT_EQ(m.FindIndex("x"), -1);
    m.Add("b", 1);
    // Keys may repeat: the second "b" is stored next to the first instead of replacing it.
    m.Add("a", 2);
    m.Add("b", 3);
    ASSERT_EQ(m.Size(), 3);
    EXPECT_EQ(m.KeyAtIndex(0), "a");
    EXPECT_EQ(m.ValueAtIndex(1), 1);
    EXPECT_EQ(m.ValueAtIndex(2), 3);
    EXPECT_TRUE(m.Contains("b"));
    EXPECT_EQ(m["a"], 2);

    auto keys = m.KeysAs<Array<String>>();
    EXPECT_EQ(keys.Size(), 3);
    // The array is made to measure, with no spare slots.
    EXPECT_EQ(keys.Capacity(), 3);
    auto values = m.ValuesAs<Array<int>>();
    EXPECT_EQ(values[0], 2);
    auto emptyKeys = Map<int, int>().KeysAs<Array<int>>();
    // Even an empty map gives back an array with the default grow step, not one that could not
    // grow.
    EXPECT_EQ(emptyKeys.GrowStep(), 8);

    EXPECT_TRUE(m.Erase("a"));
    EXPECT_FALSE(m.Erase("a"));
    EXPECT_EQ(m.KeyAtIndex(0), "b");
}

TEST(Map, BulkAddSortsAtTheEnd) {
    Map<int, int> m;
    m.BeginBulkAdd();
    m.Add(3, 0);
    m.Add(1, 1);
    m.Add(3, 2);
    // The sorting happens here, and it must be stable: the two entries with key 3 keep their
    // order, 0 before 2.
    m.EndBulkAdd();
    EXPECT_EQ(m.KeyAtIndex(0), 1);
    EXPECT_EQ(m.ValueAtIndex(1), 0);
    EXPECT_EQ(m.ValueAtIndex(2), 2);
}

TEST(HashTable, AddContainsEraseAndContentOrder) {
    HashTable<String, int> t(512);
    EXPECT_FALSE(t.Contains(""));
    EXPECT_EQ(String("").HashCode() % 512, 0);
    t.Add("one", 1);
    t.Add("two", 2);
    t.Add("three", 3);
    EXPECT_EQ(t.Size(), 3);
    EXPECT_TRUE(t.Contains("two"));
    EXPECT_FALSE(t.Contains("four"));
    EXPECT_EQ(t["three"], 3);
    EXPECT_EQ(t.Find("four"), nullptr);

    auto content = t.Content();
    ASSERT_EQ(content.Size(), 3);
    // Content walks the buckets in turn, so the entries come ordered by hash modulo 512. Equal
    // values are allowed because keys can share a bucket.
    for (int i = 1; i < content.Size(); ++i) {
        EXPECT_LE(content[i - 1].Key().HashCode() % 512, content[i].Key().HashCode() % 512);
    }

    t.Erase("two");
    t.Erase("absent");
    EXPECT_EQ(t.Size(), 2);
    EXPECT_FALSE(t.Contains("two"));
}

// Cutting the hash to 31 bits keeps the int from being negative, so a remainder such as HashCode()
// % 512 can serve as a bucket index.
TEST(HashTable, NameHashTakesHighBytesAsNegative) {
    struct Case {
        const char* name;
        int hash;
    };
    // Values of the one-at-a-time hash over signed bytes, cut to 31 bits; the last two would be
    // 559795095 and 2127928381 if high bytes counted as unsigned.
    const Case cases[] = {{"", 0},
                          {"a", 1244566594},
                          {"RefCount", 945639977},
                          {"IO::FileStream", 799134895},
                          {"\xC3\xA9t\xE9", 1042947140},
                          {"\xFF\xFF", 240327558}};
    for (const Case& c : cases) {
        EXPECT_EQ(String(c.name).HashCode(), c.hash) << c.name;
    }
}

TEST(Blob, CopiesReuseALargeEnoughBlockAndAnEmptySourceEmptiesTheTarget) {
    const unsigned char bytes[] = {1, 2, 3, 4, 5};
    Util::Blob target(bytes, 5);
    // Two bytes fit into the block of five, so the block is kept: the size drops to 2 while the
    // allocated size stays 5.
    target = Util::Blob(bytes + 3, 2);
    EXPECT_EQ(target, Util::Blob(bytes + 3, 2));
    EXPECT_EQ(target.AllocatedSize(), 5);
    target = Util::Blob(bytes, 5);
    EXPECT_EQ(target.AllocatedSize(), 5);

    // Keeping the old bytes would hand stale data to whoever reads the copy.
    target = Util::Blob();
    EXPECT_EQ(target.Size(), 0);
    EXPECT_FALSE(target.IsValid());
    EXPECT_EQ(target, Util::Blob());
}
