/*
 * Stores settings, reloads the store to stand in for a program restart, and checks what comes
 * back. The store is one shared object, so SetUp points the data folder at a fresh temporary one
 * and then reloads, which drops the values of the test before. The order matters: a reload before
 * the variable is set would read from the old place.
 */
#include "engine/files/UserDefault.h"
#include "engine/files/FileUtils.h"
#include "engine/support/TempDir.h"

#include <cstdlib>
#include <gtest/gtest.h>

using engine::FileUtils;
using engine::UserDefault;
using enginetest::TempDir;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
        store->reload();
    }
    TempDir dir;
    UserDefault* store = UserDefault::getInstance();
};

} // namespace

TEST_F(UserDefaultTest, ValuesKeepTheirTypeAcrossARestart) {
    EXPECT_EQ(store->getFilePath(), dir.path() + "orvik/UserDefault.xml");
    // Leading and trailing blanks, line breaks and markup characters would be lost or break the
    // XML if they were written without care.
    const std::string awkward = "  two\nlines\twith <markup> & \"quotes\"  ";
    store->setBoolForKey("useVisualTouch", true);
    store->setIntegerForKey("resolution_policy", -3);
    store->setFloatForKey("sliderPercent_logOpacity", 0.25f);
    // 1e-300 is far below what a float can hold, so a detour through float would turn it into 0.
    // The 0.25 above is exact in binary, which allows comparing with equality.
    store->setDoubleForKey("SSusersSSabc", 1e-300);
    store->setStringForKey("text", awkward);
    store->setStringForKey("big", "1000000000");

    store->reload();
    EXPECT_TRUE(store->getBoolForKey("useVisualTouch"));
    EXPECT_EQ(store->getIntegerForKey("resolution_policy", 2), -3);
    EXPECT_EQ(store->getFloatForKey("sliderPercent_logOpacity"), 0.25f);
    EXPECT_EQ(store->getDoubleForKey("SSusersSSabc"), 1e-300);
    EXPECT_EQ(store->getStringForKey("text"), awkward);
    EXPECT_EQ(store->getStringForKey("big"), "1000000000");
    EXPECT_EQ(FileUtils::getInstance()->listFiles(dir.path() + "orvik"),
              std::vector<std::string>{store->getFilePath()});
}

TEST_F(UserDefaultTest, MissingDeletedAndUnconvertibleKeysGiveTheDefault) {
    EXPECT_EQ(store->getIntegerForKey("resolution_policy", 2), 2);
    EXPECT_EQ(store->getStringForKey("none", "fallback"), "fallback");
    store->setStringForKey("word", "hello");
    // A stored text that is no number gives the caller's default, not 0, and the same goes for a
    // bool.
    EXPECT_EQ(store->getIntegerForKey("word", 7), 7);
    EXPECT_TRUE(store->getBoolForKey("word", true));
    store->setIntegerForKey("gone", 5);
    store->deleteValueForKey("gone");
    // Reloading shows that the deletion reached the file and did not just happen in memory.
    store->reload();
    EXPECT_FALSE(store->hasKey("gone"));
    EXPECT_EQ(store->getIntegerForKey("gone", 9), 9);
    EXPECT_EQ(store->getStringForKey("word"), "hello");
}

TEST_F(UserDefaultTest, ACorruptFileStartsEmptyAndIsReplaced) {
    // The file breaks off inside its first entry, so that entry is not taken over either.
    dir.write("orvik/UserDefault.xml", "<userDefault><entry key=\"a\" type=\"int\">1</en");
    store->reload();
    EXPECT_FALSE(store->hasKey("a"));
    store->setIntegerForKey("b", 2);
    store->reload();
    EXPECT_EQ(store->getIntegerForKey("b"), 2);
}
