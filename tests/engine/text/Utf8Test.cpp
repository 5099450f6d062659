/*
 * Checks the two UTF-8 converters with a table of byte strings and a round trip. Decoding must
 * drop malformed bytes and go on with the next valid character, and encoding must leave out what
 * UTF-8 cannot hold.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

using engine::utf32ToUtf8;
using engine::utf8ToUtf32;

TEST(Utf8, DecodesValidTextAndSkipsWhatIsBroken) {
    struct Case {
        const char* name;
        std::string bytes;
        std::u32string decoded;
    };
    // The overlong case C0 AF carries the bits of 2F, a slash, in two bytes where one is enough,
    // so both bytes are dropped and only the A after them stays.
    const Case cases[] = {
        {"latin and hangul", "A\xED\x95\x9C", U"A\uD55C"},
        {"four bytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
        {"cut at the end", "AB\xED\x95", U"AB"},
        {"stray continuation",
         "\x80"
         "A\xBF",
         U"A"},
        {"lead without continuation",
         "\xE0"
         "AB",
         U"AB"},
        {"overlong slash",
         "\xC0\xAF"
         "A",
         U"A"},
        {"overlong three bytes", "\xE0\x80\xAF", U""},
        {"surrogate",
         "\xED\xA0\x80"
         "A",
         U"A"},
        {"past the last code point",
         "\xF4\x90\x80\x80"
         "A",
         U"A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8ToUtf32(c.bytes), c.decoded) << c.name;
    }
}

TEST(Utf8, EncodesBackToTheSameBytes) {
    const std::string text = "Orvik \xEC\x98\xA4\xEB\xB9\x84\xED\x81\xAC \xF0\x9F\x98\x80";
    EXPECT_EQ(utf32ToUtf8(utf8ToUtf32(text)), text);
    EXPECT_EQ(utf32ToUtf8(U"\xD800"
                          U"a"),
              "a"); // a lone surrogate is not encodable
}
