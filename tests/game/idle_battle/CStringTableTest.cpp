/*
 * Checks the string table against a small plist written to a temporary directory for each test.
 * The file name has to be set before the preload, which reads it; after that, getString looks up a
 * text by table and key and returns a reference to a cached copy.
 */
#include "idle_battle/model/CStringTable.h"

#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

// A strings file with the common and chaos-mode tables only.
std::string stringsFile() {
    // In a raw literal a backslash followed by n stays two characters, which is the form the table
    // has to convert. The text under tail ends right after its backslash, so there is no next
    // character to look at.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>common</key><dict>
    <key>ok</key><string>OK</string>
    <key>two_lines</key><string>first\nsecond\n</string>
    <key>tail</key><string>ends in \</string>
    <key>doubled</key><string>a\\nb</string>
  </dict>
  <key>chaos_mode</key><dict>
    <key>ok</key><string>Enter</string>
  </dict>
</dict></plist>)";
}

class CStringTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        table.setFileName(dir.write("strings.plist", stringsFile()));
        table.preloadStringTable();
    }

    // Declared before the table, so the directory is made first and removed last.
    enginetest::TempDir dir;
    CStringTable table;
};

} // namespace

TEST_F(CStringTableTest, TurnsEscapedLineBreaksIntoRealOnes) {
    EXPECT_EQ(table.getString(TABLE_COMMON, "two_lines"), "first\nsecond\n");
    EXPECT_EQ(table.getString(TABLE_COMMON, "tail"), "ends in \\");
    // The first backslash is not followed by n; the second is.
    EXPECT_EQ(table.getString(TABLE_COMMON, "doubled"), "a\\\nb");
}

TEST_F(CStringTableTest, CachesEachTextPerTable) {
    const std::string& first = table.getString(TABLE_COMMON, "ok");
    // Addresses are compared, not texts: the second call must return the very same string, not an
    // equal one.
    EXPECT_EQ(&first, &table.getString(TABLE_COMMON, "ok"));
    EXPECT_EQ(first, "OK");
    // The same key in another table has its own text, so the key alone cannot identify a cached
    // entry.
    EXPECT_EQ(table.getString(TABLE_CHAOS_MODE, "ok"), "Enter");
    // A reload keeps what was cached, so references handed out stay valid.
    table.preloadStringTable();
    EXPECT_EQ(&first, &table.getString(TABLE_COMMON, "ok"));
}

TEST_F(CStringTableTest, MissingFileTableOrKeyGivesEmptyText) {
    EXPECT_EQ(table.getString(TABLE_COMMON, "absent"), "");
    // The first type is valid but has no table in the file; the one on the next line lies outside
    // the types altogether.
    EXPECT_EQ(table.getString(TABLE_RELIC, "ok"), "");
    EXPECT_EQ(table.getString(static_cast<enTableType>(TABLE_TYPE_COUNT), "ok"), "");

    CStringTable unloaded;
    EXPECT_EQ(unloaded.getString(TABLE_COMMON, "ok"), "");
    unloaded.setFileName(dir.path() + "none.plist");
    unloaded.preloadStringTable();
    EXPECT_EQ(unloaded.getString(TABLE_COMMON, "ok"), "");
}

TEST_F(CStringTableTest, LanguageStaysTheDefault) {
    EXPECT_EQ(table.getLanguageType(), LANGUAGE_TYPE_DEFAULT);
    table.setLanguageType(static_cast<enLanguageType>(1));
    EXPECT_EQ(table.getLanguageType(), LANGUAGE_TYPE_DEFAULT);
    // Starts at 7 so that the zero checked below must have been written by the call.
    int out = 7;
    EXPECT_EQ(table.getUnicodeValue("x", nullptr, out), 0);
    EXPECT_EQ(out, 0);
    EXPECT_EQ(STRING_TABLE_NAMES[TABLE_SETTINGS], "settings");
    EXPECT_EQ(STRING_TABLE_NAMES[TABLE_COUPON], "coupon");
}
