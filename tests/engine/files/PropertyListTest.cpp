/*
 * Parses small property lists held in strings and checks the values, or the reason given for
 * refusing them. A parse yields either the complete value or null, with an optional text saying
 * why. The last test goes through files instead, using the search paths of the shared FileUtils
 * object, which it saves and restores by hand because no fixture does it.
 */
#include "engine/files/PropertyList.h"
#include "engine/files/FileUtils.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

using engine::PropertyList;
using engine::Value;

namespace {

// Wraps a body in the XML header and the plist element, so that a case shows just the part it is
// about. The header takes up the first line.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

} // namespace

TEST(PropertyList, ReadsEveryKindIntoValues) {
    // The blanks around -42 and the line break inside the data element are deliberate: numbers are
    // trimmed and base64 is read across white space.
    const Value value = PropertyList::parse(plist(R"(
        <dict>
          <key>name</key><string>snow &amp; ice</string>
          <key>count</key><integer> -42 </integer>
          <key>rate</key><real>1.5e2</real>
          <key>on</key><true/>
          <key>off</key><false/>
          <key>bytes</key><data>AAEC
          /w==</data>
          <key>list</key><array><integer>1</integer><dict><key>deep</key><string>yes</string></dict></array>
          <key>empty</key><dict/>
        </dict>)"));
    ASSERT_EQ(value.getType(), Value::Type::MAP);
    const auto& map = value.asValueMap();
    EXPECT_EQ(map.at("name"), Value("snow & ice"));
    EXPECT_EQ(map.at("count"), Value(-42));
    EXPECT_EQ(map.at("rate"), Value(150.0));
    EXPECT_EQ(map.at("on"), Value(true));
    EXPECT_EQ(map.at("off"), Value(false));
    // Data arrives as a string of raw bytes. The expected value needs its length of 4 because it
    // begins with a zero byte.
    EXPECT_EQ(map.at("bytes").asString(), std::string("\x00\x01\x02\xff", 4));
    const auto& list = map.at("list").asValueVector();
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], Value(1));
    EXPECT_EQ(list[1].asValueMap().at("deep"), Value("yes"));
    EXPECT_EQ(map.at("empty").getType(), Value::Type::MAP);
}

TEST(PropertyList, MalformedDocumentsReadAsNullWithAReason) {
    // Each pair holds a document and a word its error text must contain. 12x shows that trailing
    // characters spoil a number, and 99999999999 that one beyond the 32-bit limit of 2147483647 is
    // refused, not wrapped or clamped.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"<plist><dict><key>a</key>", "XML"},
        {"<dict/>", "<plist>"},
        {plist("<dict><key>a</key></dict>"), "no value"},
        {plist("<dict><string>a</string></dict>"), "<key>"},
        {plist("<dict><key>a</key><integer>12x</integer></dict>"), "integer"},
        {plist("<dict><key>a</key><integer>99999999999</integer></dict>"), "integer"},
        {plist("<dict><key>a</key><real>fast</real></dict>"), "real"},
        {plist("<dict><key>a</key><data>@@@</data></dict>"), "base64"},
        {plist("<dict><key>a</key><colour>red</colour></dict>"), "colour"},
    };
    for (const auto& [text, reason] : cases) {
        std::string error;
        EXPECT_TRUE(PropertyList::parse(text, &error).isNull()) << text;
        EXPECT_NE(error.find(reason), std::string::npos) << text << " gave: " << error;
    }
}

TEST(PropertyList, DeepNestingIsRefusedRatherThanOverflowingTheStack) {
    std::string body;
    for (int i = 0; i < 5000; ++i) {
        body += "<array>";
    }
    for (int i = 0; i < 5000; ++i) {
        body += "</array>";
    }
    // The brackets balance, so the document is well formed and the refusal is due to its depth of
    // 5000 alone.
    EXPECT_TRUE(PropertyList::parse(plist(body)).isNull());
}

TEST(PropertyList, ReadsADictionaryFileThroughTheSearchPaths) {
    enginetest::TempDir dir;
    dir.write("tables/texts.plist", plist("<dict><key>title</key><string>Hello</string></dict>"));
    dir.write("tables/list.plist", plist("<array/>"));
    auto* files = engine::FileUtils::getInstance();
    const auto saved = files->getSearchPaths();
    files->setSearchPaths({dir.path()});
    const auto texts = PropertyList::readDictionary("tables/texts.plist");
    const auto notADict = PropertyList::readDictionary("tables/list.plist");
    const auto missing = PropertyList::readDictionary("tables/none.plist");
    // Restored before the first ASSERT, which would leave the function on failure and keep the
    // temporary folder in the shared search paths.
    files->setSearchPaths(saved);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts.at("title"), Value("Hello"));
    // A list at the top and a missing file both give an empty dictionary, so callers can look up
    // keys without a check.
    EXPECT_TRUE(notADict.empty());
    EXPECT_TRUE(missing.empty());
}
