/*
 * Checks the string class from its storage up to its parsers: inline and heap text, cutting and
 * searching, tokens, paths, patterns and conversions to numbers, vectors and matrices. Most tests
 * build a String from a literal, apply one operation and compare both the text and the returned
 * index or flag. Larger sets of inputs are kept in tables of cases and run in a loop with a trace
 * naming the case. Where a String is changed in place, the later checks in the test build on the
 * earlier ones.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/math/matrix44.h"
#include "framework/util/Array.h"
#include "framework/util/Map.h"
#include "framework/util/String.h"

using Util::Array;
using Util::String;

namespace {

// Turns the tokens into standard strings, which can be compared with a literal list and are
// printed readably on failure.
std::vector<std::string> Tokens(const Array<String>& a) {
    std::vector<std::string> out;
    for (const String& s : a) {
        out.push_back(s.AsCharPtr());
    }
    return out;
}

} // namespace

TEST(String, ShortTextsStayInlineLongerOnesMoveToAHeapBlockThatIsReused) {
    // The inline buffer takes 31 characters and the terminator; one character more needs a heap
    // block of 33 bytes.
    String s(std::string(31, 'a'));
    EXPECT_TRUE(s.IsInline());
    EXPECT_EQ(s.Length(), 31);

    s = std::string(32, 'b');
    EXPECT_FALSE(s.IsInline());
    EXPECT_EQ(s.HeapCapacity(), 33);

    s = "abc"; // fits the heap block: kept
    EXPECT_FALSE(s.IsInline());
    EXPECT_EQ(s.HeapCapacity(), 33);
    EXPECT_STREQ(s.AsCharPtr(), "abc");

    // A block is reused when the length is smaller than the capacity, which leaves room for the
    // terminator: 32 < 33 fits, while 33 characters need 34 bytes.
    s.Set(std::string(32, 'c').c_str(), 32); // one byte shorter than the capacity: reused
    EXPECT_EQ(s.HeapCapacity(), 33);
    s.Set(std::string(33, 'd').c_str(), 33); // as long as the capacity: a new block
    EXPECT_EQ(s.HeapCapacity(), 34);
    EXPECT_EQ(s, String(std::string(33, 'd')));

    // Null with length 0 is a valid way to empty the string, and it also gives up the heap block.
    s.Set(nullptr, 0);
    EXPECT_TRUE(s.IsInline());
    EXPECT_TRUE(s.IsEmpty());
}

TEST(String, AppendGrowsByHalfAndCopiesStayIndependent) {
    String s(std::string(20, 'x'));
    s.Append(std::string(20, 'y').c_str());
    EXPECT_EQ(s.Length(), 40);
    // The text needs 41 bytes, but the block is made half as long again as the text, 40 + 20 = 60,
    // to leave room for further appends.
    EXPECT_EQ(s.HeapCapacity(), 60);
    String copy(s);
    copy[0] = 'z';
    EXPECT_EQ(s[0], 'x');
    EXPECT_EQ(copy.AsStdString(), "z" + std::string(19, 'x') + std::string(20, 'y'));

    String self("ab");
    // The source is the string's own buffer, so it must not be overwritten or released before it
    // has been copied.
    self.Append(self); // appending itself must read the old text
    EXPECT_EQ(self, "abab");
}

TEST(String, FormatKeepsAtMost4095Bytes) {
    String s;
    s.Format("%s", std::string(5000, 'q').c_str());
    EXPECT_EQ(s.Length(), 4095);
    s.Format("%d-%s", 7, "x");
    EXPECT_EQ(s, "7-x");
}

TEST(String, CopyToBufferAlwaysTerminates) {
    String s("hello");
    char buf[4];
    // Four bytes hold three characters and the terminator. The false result tells the caller that
    // the text was cut.
    EXPECT_FALSE(s.CopyToBuffer(buf, sizeof(buf)));
    EXPECT_STREQ(buf, "hel");
    char big[8];
    EXPECT_TRUE(s.CopyToBuffer(big, sizeof(big)));
    EXPECT_STREQ(big, "hello");
}

TEST(String, Tokenize) {
    // Runs of separators count as one, and those at either end produce no empty tokens.
    EXPECT_EQ(Tokens(String(",a,,b ").Tokenize(" ,")), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(Tokens(String("a \"b c\" d").Tokenize(" ", '"')), (std::vector<std::string>{"a", "b c", "d"}));
    // Without a closing quote the rest is split like plain text, and the quote itself does not
    // appear in a token.
    EXPECT_EQ(Tokens(String("a \"b c").Tokenize(" ", '"')), (std::vector<std::string>{"a", "b", "c"}));
    // An empty pair of quotes is the one way in these cases to get an empty token.
    EXPECT_EQ(Tokens(String("x \"\" y").Tokenize(" ", '"')), (std::vector<std::string>{"x", "", "y"}));

    Array<String> out;
    // The output array is emptied even when there is nothing to split, so old entries cannot pass
    // for results.
    out.Append("stale");
    EXPECT_EQ(String("").Tokenize(" ", out), 0);
    EXPECT_TRUE(out.IsEmpty());
}

TEST(String, ParseKeyValuePairsSortsByKey) {
    // Spaces around "=" are allowed and quotes hold a value together. The last word has no value
    // and is left out.
    auto pairs = String::ParseKeyValuePairs("b=2 a = \"one two\" dangling");
    ASSERT_EQ(pairs.Size(), 2);
    EXPECT_EQ(pairs.KeyAtIndex(0), "a");
    EXPECT_EQ(pairs.ValueAtIndex(0), "one two");
    EXPECT_EQ(pairs.KeyAtIndex(1), "b");
}

TEST(String, TrimStripAndSearch) {
    // Nothing but trimmed characters: the search for the last one to keep runs off the front and
    // must end in an empty text.
    String s("   ");
    s.TrimRight(" ");
    EXPECT_EQ(s, "");

    String t("--ab--");
    t.Trim("-");
    EXPECT_EQ(t, "ab");
    String u("ab");
    u.Trim("");
    EXPECT_EQ(u, "ab");

    String w("key=value;rest");
    // Cuts at the first character that is in the set, the "=" at index 3, and returns that index.
    EXPECT_EQ(w.Strip("=;"), 3);
    EXPECT_EQ(w, "key");

    String f("abcabc");
    EXPECT_EQ(f.FindStringIndex("bc", 0), 1);
    // The start index is where the search begins, but the result still counts from the beginning
    // of the text. A start at the end, as in the next check, finds nothing.
    EXPECT_EQ(f.FindStringIndex("bc", 2), 4);
    EXPECT_EQ(f.FindStringIndex("bc", 6), -1);
    EXPECT_EQ(f.FindStringIndex("zz", 0), -1);
    EXPECT_EQ(f.FindCharIndex('c', 3), 5);
    EXPECT_EQ(String().FindCharIndex('c', 0), -1);
    EXPECT_TRUE(f.ContainsCharFromSet("xyc"));
    EXPECT_FALSE(f.ContainsCharFromSet("xyz"));
    EXPECT_EQ(f.ExtractRange(1, 3), "bca");
    // A count reaching past the end is shortened to what is left, and a start past the end gives
    // an empty text.
    EXPECT_EQ(f.ExtractRange(4, 10), "bc");
    EXPECT_EQ(f.ExtractRange(9, 1), "");
    EXPECT_EQ(f.ExtractToEnd(3), "abc");
    // An index behind the end changes nothing and returns the length, 6.
    EXPECT_EQ(f.TerminateAtIndex(10), 6);
    EXPECT_EQ(f.TerminateAtIndex(2), 2);
    EXPECT_EQ(f, "ab");
}

TEST(String, SubstituteReplaceAndCase) {
    String s("aaa");
    // Scanning the inserted text again would find a new "a" each time and never finish.
    s.SubstituteString("a", "aa"); // inserted text is not scanned again
    EXPECT_EQ(s, "aaaaaa");
    String e("abc");
    // An empty search text would match at any position, so the call leaves the string alone.
    e.SubstituteString("", "x");
    EXPECT_EQ(e, "abc");

    String r("a-b_c");
    r.ReplaceChars("-_", ' ');
    EXPECT_EQ(r, "a b c");

    // The last byte is outside ASCII and must come through the case changes untouched, since it
    // may be part of a longer UTF-8 character.
    String c("mIxEd \xC3");
    c.ToUpper();
    EXPECT_EQ(c, "MIXED \xC3");
    c.ToLower();
    EXPECT_EQ(c, "mixed \xC3");
    c.FirstCharToUpper();
    EXPECT_EQ(c, "Mixed \xC3");
}

TEST(String, Paths) {
    struct Case {
        const char* path;
        const char* dir;
        const char* lastDir;
        const char* ext;
    };
    // A slash at the very end is passed over when the directory is cut off, so "a/b/" gives "a/".
    // A path with no other slash comes back whole, as with "file" and "dir/".
    const Case cases[] = {
        {"a/b/c.txt", "a/b/", "b", "txt"},
        {"a/b/", "a/", "", ""},
        {"x/a/b.txt", "x/a/", "a", "txt"},
        {"file", "file", "", ""},
        {"dir/", "dir", "", ""},
        {"a/b", "a/", "", ""},
        {"c:\\dir\\f.png", "c:\\dir\\", "dir", "png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        String p(c.path);
        EXPECT_EQ(p.ExtractDirName(), c.dir);
        EXPECT_EQ(p.ExtractLastDirName(), c.lastDir);
        EXPECT_EQ(p.GetFileExtension(), c.ext);
    }
    String p("dir.v2/name");
    // The only dot is at index 3, inside the directory name, and that index is returned.
    EXPECT_EQ(p.StripFileExtension(), 3); // the search covers directory names too
    String q("img.png");
    q.ChangeFileExtension("jpg");
    EXPECT_EQ(q, "img.jpg");
    String none("plain");
    // No dot: the result is 0 and not -1.
    EXPECT_EQ(none.StripFileExtension(), 0);
    String mixed("a\\b/c");
    // Both kinds of slash count, and the one further to the right wins: the "/" at index 3, not
    // the backslash at 1.
    EXPECT_EQ(mixed.GetLastSlash() - mixed.AsCharPtr(), 3);
    String back("a\\b:c");
    // The colon at index 3 is not taken for a slash while there is a backslash in the text.
    EXPECT_EQ(back.GetLastSlash() - back.AsCharPtr(), 1);
}

TEST(String, MatchPattern) {
    struct Case {
        const char* text;
        const char* pattern;
        bool match;
    };
    // A pattern has to cover the whole text, so "a?" fails on "abc". Ranges work in either
    // direction, a backslash makes the next character literal, and a pattern ending in a backslash
    // or an open bracket does not match. In "ab*cd" the star has to take the X and then let the
    // rest go on matching.
    const Case cases[] = {
        {"file.xml", "*.xml", true},
        {"file.xml", "*.png", false},
        {"abc", "a?c", true},
        {"abc", "a?", false},
        {"", "*", true},
        {"abc", "*", true},
        {"a*c", "a\\*c", true},
        {"abc", "a\\*c", false},
        {"abc", "abc\\", false},
        {"b", "[a-c]", true},
        {"b", "[c-a]", true},
        {"d", "[a-c]", false},
        {"x", "[xyz]", true},
        {"x", "[xyz", false},
        {"abXcd", "ab*cd", true},
        {"abcd", "a*b*d", true},
        {"abc", "ab*cd", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " ~ " + c.pattern);
        EXPECT_EQ(String::MatchPattern(c.text, c.pattern), c.match);
    }
}

TEST(String, Conversions) {
    // Conversion takes the leading number and stops at the first other character; a text without a
    // number gives 0.
    EXPECT_EQ(String("42abc").AsInt(), 42);
    EXPECT_EQ(String("none").AsInt(), 0);
    EXPECT_EQ(String("-7").AsLong(), -7);
    EXPECT_FLOAT_EQ(String("2.5").AsFloat(), 2.5f);

    for (const char* t : {"yes", "on", "true", "TRUE", "True"}) {
        EXPECT_TRUE(String(t).AsBool()) << t;
    }
    // The true words are compared as exact spellings, so "Yes" and "1" count as false, just like
    // an empty text.
    for (const char* t : {"Yes", "no", "false", "1", ""}) {
        EXPECT_FALSE(String(t).AsBool()) << t;
    }
    EXPECT_TRUE(String("off").IsValidBool());
    // The check is stricter than the conversion: "TRUE" converts to true above but is not accepted
    // as a valid spelling.
    EXPECT_FALSE(String("TRUE").IsValidBool());

    int x = 0;
    String ptr = String::FromPtr(&x);
    EXPECT_EQ(ptr.ExtractRange(0, 2), "0x");
    EXPECT_EQ(ptr.FindCharIndex('A', 0), -1);
}

TEST(String, ConcatenateAndCompare) {
    Array<String> parts;
    parts.Append("a");
    parts.Append("b");
    parts.Append("c");
    String joined;
    // The separator goes between the parts, with none after the last.
    joined.Concatenate(parts, ", ");
    EXPECT_EQ(joined, "a, b, c");

    // 'B' is 0x42 and 'a' is 0x61, so capitals sort first, in line with the order of the property
    // names.
    EXPECT_TRUE(String("B") < String("a")); // byte order
    EXPECT_TRUE(String("a") != "b");
    EXPECT_TRUE("a" == String("a"));
    EXPECT_TRUE(String("b") >= String("b"));
}

TEST(String, VectorAndMatrixConversions) {
    EXPECT_EQ(String("1,2").AsFloat2(), Math::float2(1, 2));
    // Missing components are 0. With one number too many, as in the next check, the surplus is
    // added to the last component: 2 + 3 = 5.
    EXPECT_EQ(String("1").AsFloat2(), Math::float2(1, 0));
    EXPECT_EQ(String("1 2 3").AsFloat2(), Math::float2(1, 5));
    // Commas and tabs may be mixed between the numbers.
    EXPECT_EQ(String("1,\t2,3").AsFloat3().z, 3.0f);
    EXPECT_EQ(String("1, 2, 3").AsFloat4(), Math::float4(1, 2, 3, 0));

    // The numbers go into m in the order of the text, so 5, 6 and 7, each the fourth of its group,
    // land at 3, 7 and 11.
    Math::matrix44 m = String("1, 0, 0, 5, 0, 1, 0, 6, 0, 0, 1, 7, 0, 0, 0, 1").AsMatrix44();
    EXPECT_EQ(m.m[3], 5.0f);
    EXPECT_EQ(m.m[7], 6.0f);
    EXPECT_EQ(m.m[11], 7.0f);
    // Fewer than sixteen numbers: the missing ones are 0, not left over from the identity.
    Math::matrix44 partial = String("2 3").AsMatrix44();
    EXPECT_EQ(partial.m[1], 3.0f);
    // An identity matrix has 1 at 5 and 15, so these two elements would give away leftover values.
    EXPECT_EQ(partial.m[5], 0.0f);
    EXPECT_EQ(partial.m[15], 0.0f);
}
