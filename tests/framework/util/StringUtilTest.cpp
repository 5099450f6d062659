/*
 * Checks the narrow, wide and UTF-16 string helpers and the SHA1 class against fixed inputs. The
 * tokenizing helpers share a position held by the caller: a call reads from it, moves it past what
 * it consumed and sets it to -1 once the text is used up. The digest test feeds a message in two
 * pieces and compares the result as hex text.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/util/SHA1.h"
#include "framework/util/StringUtil.h"

TEST(StringUtil, FormatCutsAt259) {
    EXPECT_EQ(formatA("%d", 12345), "12345");
    // A result of 300 characters comes back as its first 259, with no error, in the narrow and the
    // wide form alike.
    EXPECT_EQ(formatA("%s", std::string(300, 'a').c_str()), std::string(259, 'a'));
    EXPECT_EQ(formatW(L"%d-%ls", 7, L"x"), L"7-x");
    EXPECT_EQ(formatW(L"%ls", std::wstring(300, L'b').c_str()), std::wstring(259, L'b'));
}

TEST(StringUtil, ReplaceWalksFromTheEnd) {
    struct Case {
        const char* text;
        const char* what;
        const char* with;
        const char* result;
    };
    // "aaaa" shows the direction: replacing the match at 2 gives "aaa", the one at 1 then gives
    // "aa", and the one at 0 gives "a". A walk from the front that skips inserted text would end
    // with "aa".
    const Case cases[] = {
        {"abab", "ab", "x", "xx"},     {"aaaa", "aa", "a", "a"}, // later matches run into inserted text
        {"hello", "zz", "y", "hello"}, {"a.b.c", ".", "::", "a::b::c"}, {"", "a", "b", ""},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        replaceA(text, c.what, c.with);
        EXPECT_EQ(text, c.result) << c.text;
    }
    std::wstring w = L"abab";
    replaceW(w, L"ab", L"x");
    EXPECT_EQ(w, L"xx");
    std::u16string u = u"key_{0}_{0}";
    replaceUtf16(u, u"{0}", u"7", 3);
    EXPECT_EQ(u, u"key_7_7");
}

TEST(StringUtil, CaseAndRightEnds) {
    // Only the ASCII letters change case; the UTF-8 bytes of an accented letter pass through
    // untouched.
    EXPECT_EQ(makeupperA("abc\xC3\xA9Z"), "ABC\xC3\xA9Z");
    EXPECT_EQ(makelowerA("ABC\xC3\x89"), "abc\xC3\x89");
    EXPECT_EQ(makeupperW(L"ab\u00e9"), L"AB\u00e9");
    EXPECT_EQ(strcmp_ignore_caseW(L"HeLLo", L"hello"), 0);
    EXPECT_EQ(rightA("abc", 5), "abc");
    EXPECT_EQ(rightA("abc", 2), "bc");
    EXPECT_EQ(rightW(L"abc", 1), L"c");
    wchar_t buf[4];
    // The size counts the terminator, so 4 leaves room for three characters.
    safeStringCopy(buf, L"abcdef", 4);
    EXPECT_EQ(std::wstring(buf), L"abc");
}

TEST(StringUtil, SplitByRegularExpressionAppends) {
    std::vector<std::string> out = {"kept"};
    std::string text = "a, b,c";
    splitA(",\\s*", text, out);
    EXPECT_EQ(out, (std::vector<std::string>{"kept", "a", "b", "c"}));
}

TEST(StringUtil, WideTokenizing) {
    int pos = 0;
    std::wstring two = L"one  two";
    EXPECT_EQ(tokenizeW(two, pos), L"one");
    // "one" ends before index 3, and 4 is the second blank, which the next call has to skip before
    // it finds "two".
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(tokenizeW(two, pos), L"two");
    EXPECT_EQ(pos, -1);
    EXPECT_EQ(tokenizeW(two, pos), L"");
    EXPECT_EQ(pos, -1);
    pos = 1;
    std::wstring white = L"x   ";
    EXPECT_EQ(tokenizeW(white, pos), L"");
    EXPECT_EQ(pos, -1);

    pos = 0;
    std::wstring csv = L" a , b ,c";
    // The comma sits at index 3, so the position moves to 4; the blanks around the token are
    // dropped.
    EXPECT_EQ(tokenizeW(csv, L",", pos), L"a");
    EXPECT_EQ(pos, 4);
    EXPECT_EQ(tokenizeW(csv, L",", pos), L"b");
    EXPECT_EQ(tokenizeW(csv, L",", pos), L"c");
    EXPECT_EQ(pos, -1);

    pos = 0;
    std::wstring lines = L" first \nsecond";
    EXPECT_EQ(readlineW(lines, pos), L"first");
    EXPECT_EQ(readlineW(lines, pos), L"second");
    EXPECT_EQ(pos, -1);

    std::wstring first, second;
    EXPECT_TRUE(splitW(L"key = value", L"=", first, second));
    EXPECT_EQ(first, L"key");
    EXPECT_EQ(second, L"value");
    EXPECT_FALSE(splitW(L"novalue", L"=", first, second));

    std::wstring t = L"  x y \t";
    EXPECT_EQ(trimW(t), L"x y");
    // The trailing blank and tab are still in t after trimW, while trimrightW below is expected to
    // give no leading blanks although t began with two. Do not assume that each call sees the
    // original text.
    EXPECT_EQ(trimleftW(t), L"x y \t");
    EXPECT_EQ(trimrightW(t), L"x y");
}

TEST(SHA1, KnownDigests) {
    struct Case {
        std::string message;
        const char* digest;
    };
    // The lengths surround the padding limits. SHA-1 adds at least 9 bytes, so 55 bytes just fill
    // one 64-byte block, 56 need a second one, and 119 just fill two.
    const Case cases[] = {
        {"", "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {"abc", "a9993e364706816aba3e25717850c26c9cd0d89d"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "84983e441c3bd26ebaae4aa1f95129e5e54670f1"},
        {std::string(55, 'x'), "cef734ba81a024479e09eb5a75b6ddae62e6abf1"},
        {std::string(56, 'x'), "901305367c259952f4e7af8323f480d59f81335b"},
        {std::string(57, 'x'), "025ecbd5d70f8fb3c5457cd96bab13fda305dc59"},
        {std::string(64, 'x'), "bb2fa3ee7afb9f54c6dfb5d021f14b1ffe40c163"},
        {std::string(119, 'x'), "4300320394f7ee239bcdce7d3b8bcee173a0cd5c"},
        {std::string(1000000, 'a'), "34aa973cd4c4daa4f61eeb2bdbad27316534016f"},
    };
    for (const Case& c : cases) {
        SHA1 sha;
        // In two pieces: a split must not change the digest.
        size_t half = c.message.size() / 3;
        // The first piece is a third of the message: 1 of 3 bytes for "abc", 21 of 64 for a full
        // block, none for the empty message.
        sha.addBytes(reinterpret_cast<const unsigned char*>(c.message.data()), static_cast<int>(half));
        sha.addBytes(reinterpret_cast<const unsigned char*>(c.message.data()) + half,
                     static_cast<int>(c.message.size() - half));
        unsigned char digest[20];
        sha.getDigest(digest, 20);
        char hex[41];
        for (int i = 0; i < 20; ++i) {
            // Two digits and a terminator are written each time; the next round overwrites the
            // terminator, and the last one lands in hex[40].
            std::snprintf(hex + i * 2, 3, "%02x", digest[i]);
        }
        EXPECT_STREQ(hex, c.digest) << c.message.size() << " bytes";
    }
    // A buffer size below 20 must leave the buffer alone. The digest of an empty message starts
    // with da, so a write would show against the zeros.
    unsigned char untouched[19] = {};
    SHA1 small;
    small.getDigest(untouched, 19);
    EXPECT_EQ(untouched[0], 0);
}
