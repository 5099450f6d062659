/*
 * Checks how a Variant holds, copies and releases its value. Plain values and heap payloads are
 * duplicated by a copy, while reference-counted objects and raw pointers are shared. The attached
 * string is kept apart from the value: it goes along with a copy and outlives Delete.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "framework/core/RefCount.h"
#include "framework/util/Variant.h"

using Util::Variant;

TEST(Variant, CopiesEveryValueWhole) {
    Math::matrix44 m;
    m.m[3] = 7.0f;
    Util::Array<int> ints;
    ints.Append(4);
    Util::Array<Util::String> strings;
    strings.Append("s");
    int target = 0;
    const unsigned char bytes[] = {1, 2, 3};

    Variant vi(5), vf(1.5f), vb(true), vs("text"), vm(m), vblob(Util::Blob(bytes, 3)), va(ints),
        vp(static_cast<void*>(&target));
    Variant v64, vl, vsa;
    // This value and the long below do not fit in 32 bits, so a copy that moved only half of the
    // payload would show.
    v64.SetInt64(int64_t(1) << 40);
    vl.SetLong(-(long(1) << 35));
    vsa.SetStringArray(strings);

    // Each element is copy-constructed from its source, which stays alive so that the two can be
    // compared afterwards.
    Variant copies[] = {vi, vf, vb, vs, vm, vblob, va, vp, v64, vl, vsa};
    EXPECT_EQ(copies[0].GetInt(), 5);
    EXPECT_EQ(copies[1].GetFloat(), 1.5f);
    EXPECT_TRUE(copies[2].GetBool());
    EXPECT_EQ(copies[3].GetString(), "text");
    EXPECT_EQ(copies[4].GetMatrix44().m[3], 7.0f);
    EXPECT_EQ(copies[5].GetBlob(), Util::Blob(bytes, 3));
    // The copied blob allocates just the 3 bytes it holds.
    EXPECT_EQ(copies[5].GetBlob().AllocatedSize(), 3);
    EXPECT_EQ(copies[6].GetIntArray()[0], 4);
    // The address is copied, not the int behind it.
    EXPECT_EQ(copies[7].GetVoidPtr(), &target);
    EXPECT_EQ(copies[7].GetType(), Variant::VoidPtr);
    EXPECT_EQ(copies[8].GetInt64(), int64_t(1) << 40);
    EXPECT_EQ(copies[9].GetLong(), -(long(1) << 35));
    EXPECT_EQ(copies[10].GetStringArray()[0], "s");

    // Heap payloads are owned: changing the copy leaves the source alone.
    copies[3].SetString("other");
    EXPECT_EQ(vs.GetString(), "text");
}

TEST(Variant, SmallVectorsClearTheUnusedWords) {
    // Filling the four words with nines first makes leftovers visible: a Float2 copied over them
    // must write its own two words and also set words 2 and 3 to zero.
    Variant dirty(Math::float4(9, 9, 9, 9));
    Variant f2(Math::float2(1, 2));
    dirty.Delete();
    dirty.Copy(f2);
    EXPECT_EQ(dirty.GetFloat2(), Math::float2(1, 2));
    EXPECT_EQ(dirty.ValueWord(2), 0u);
    EXPECT_EQ(dirty.ValueWord(3), 0u);

    Variant f3(Math::float3(1, 2, 3));
    Variant d2(Math::float4(9, 9, 9, 9));
    d2.Delete();
    d2.Copy(f3);
    EXPECT_EQ(d2.GetFloat3().z, 3.0f);
    EXPECT_EQ(d2.ValueWord(3), 0u);
}

TEST(Variant, SharedObjectsAreSharedNotCopied) {
    auto object = Core::RefCount::Create();
    {
        Variant a(object);
        Variant b(a); // NOLINT(performance-unnecessary-copy-initialization): the copy is what is tested
        EXPECT_EQ(b.GetObject(), object);
        // The three owners are object, a and b; when the inner scope ends, both variants give up
        // their share and the count returns to 1.
        EXPECT_EQ(object.use_count(), 3);
    }
    EXPECT_EQ(object.use_count(), 1);
}

TEST(Variant, AttachedStringTravelsWithCopiesAndSurvivesDelete) {
    Variant v("payload");
    v.SetAttachedString("name");
    Variant copy(v);
    EXPECT_EQ(copy.GetAttachedString(), "name");
    // Delete drops the value and resets the type to Void, but the attached name stays.
    v.Delete();
    EXPECT_EQ(v.GetType(), Variant::Void);
    EXPECT_EQ(v.GetAttachedString(), "name");
}

TEST(Variant, StringAssignmentReusesAStringPayload) {
    Variant v(3);
    // The first assignment turns an int into a string; the second finds a string payload already
    // in place.
    v = "a";
    EXPECT_EQ(v.GetType(), Variant::String);
    v = "b";
    EXPECT_EQ(v.GetString(), "b");
    EXPECT_EQ(v.GetInt(), 0); // asked for a type it does not hold
}

TEST(Variant, ArraysOfVariantsCopyEachElement) {
    Util::Array<Variant> args;
    args.Append(Variant("x"));
    args.Append(Variant(2));
    for (int i = 0; i < 20; ++i) {
        args.Append(Variant(i)); // growth moves the variants
    }
    Util::Array<Variant> copy(args);
    EXPECT_EQ(copy[0].GetString(), "x");
    // Index 0 holds "x" and index 1 holds 2, so the loop value i sits at i + 2, and 19 is found at
    // 21.
    EXPECT_EQ(copy[21].GetInt(), 19);
}
