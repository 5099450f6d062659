/*
 * Loads the game's data tables through ResourceManager and checks that the shipped rows fit
 * together, that a damaged table stops the load and that localised texts follow the language tag.
 * Tests of the shipped rows share the singleton, which loads once. Those that alter tables or
 * change the language build a ResourceManager of their own, because a loaded one reads nothing
 * again. Files are found through the global search paths, which SearchPaths sets and puts back.
 */
#include "TableTestUtil.h"

#include "app/UtilManager.h"
#include "data/DataConstantList.h"
#include "data/DataDungeonList.h"
#include "data/DataItemList.h"
#include "data/DataItemSetList.h"
#include "data/DataPopupList.h"
#include "data/DataQuestList.h"
#include "data/DataShopList.h"
#include "data/DataTutorialFlowList.h"
#include "data/DataUiStringList.h"
#include "data/RandomHelper.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"
#include "framework/core/AppHooks.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// This is the load order, so a table's index equals the number of lists read before it. The
// broken-table cases count on that: 2 for data/data_popup.xml, 8 for data/data_quest.xml.
const char* const kTables[] = {
    "data/data_item.xml",      "data/data_item_set.xml",      "data/data_popup.xml",
    "data/data_ui_string.xml", "data/data_tutorial_flow.xml", "data/data_constants.xml",
    "data/data_dungeon.xml",   "data/data_shop.xml",          "data/data_quest.xml"};

// Search paths pointed at one folder for the test's lifetime.
class SearchPaths {
public:
    // The old paths are saved in the initialiser, before the body replaces them. Nested objects
    // must end in reverse order of their making, or the wrong paths come back.
    explicit SearchPaths(const std::string& root)
        : saved_(engine::FileUtils::getInstance()->getSearchPaths()) {
        engine::FileUtils::getInstance()->setSearchPaths({root});
    }
    ~SearchPaths() { engine::FileUtils::getInstance()->setSearchPaths(saved_); }

private:
    std::vector<std::string> saved_;
};

// The search paths are already back to their old value on return, so callers work with what is in
// memory. The pointer belongs to the singleton and must not be deleted.
ResourceManager* shipped() {
    SearchPaths paths(ORVIK_RES_DIR);
    ResourceManager* manager = CSingletonBase<ResourceManager>::getInstance();
    manager->LoadScriptData(false);
    return manager;
}

} // namespace

TEST(ShippedTables, LoadInOrderAndPassTheirChecks) {
    tabletest::StopRecorder recorder;
    ResourceManager* manager = shipped();
    ASSERT_TRUE(manager->m_IsLoaded);
    ASSERT_EQ(manager->m_DataLists.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(manager->m_DataLists[i]->GetFileName(), kTables[i]);
    }
    EXPECT_TRUE(manager->Check());
    EXPECT_TRUE(recorder.stops.empty());
    EXPECT_TRUE(recorder.messages.empty());

    // A second load reads nothing: with no table reachable it neither fails nor replaces a list.
    const auto items = manager->m_DataItemList;
    SearchPaths nowhere("/nonexistent");
    manager->LoadScriptData(false);
    EXPECT_EQ(manager->m_DataItemList, items);
    EXPECT_TRUE(recorder.stops.empty());
}

TEST(ShippedTables, HoldTheRowsTheGameRelies) {
    ResourceManager* manager = shipped();
    const auto& items = *manager->m_DataItemList;
    EXPECT_EQ(items.getData(10)->itemType, 10);
    EXPECT_EQ(items.getData(12)->itemType, 12);
    EXPECT_EQ(items.getData(20)->itemType, 1000);
    EXPECT_EQ(items.getData(21)->itemType, 1000);
    int unlocks = 0;
    for (const auto& entry : items.List) {
        unlocks += entry.Value()->itemType == 30 ? 1 : 0;
        EXPECT_FALSE(entry.Value()->itemIcon.IsEmpty());
        // An offer's itemIndex may be an item key, as in offer (1, 0), or a set key, as in offer
        // (3, 2), so one number must not name both.
        EXPECT_FALSE(manager->m_DataItemSetList->GetData(entry.Key()))
            << "set key equals item " << entry.Key();
    }
    EXPECT_EQ(unlocks, 1);

    auto& shop = *manager->m_DataShopList;
    EXPECT_EQ(shop.getShopData(1, 0)->itemIndex, 20);
    EXPECT_EQ(shop.getShopData(1, 1)->itemIndex, 21);
    EXPECT_FALSE(shop.getShopMap(2).empty());
    EXPECT_EQ(shop.getShopData(3, 2)->costType, 4);
    EXPECT_EQ(shop.getShopData(4, 0)->itemIndex, 12);
    EXPECT_EQ(shop.getShopData(4, 0)->costType, 3);
    // The free offer hands out a set: the chapter unlock and an item that has an icon.
    std::vector<RewardItemInfo> offer;
    ASSERT_TRUE(manager->m_DataItemSetList->GetRandomItemInfo(shop.getShopData(3, 2)->itemIndex, offer));
    bool unlock = false;
    bool pictured = false;
    for (const RewardItemInfo& record : offer) {
        const auto item = items.getData(record.itemIndex);
        ASSERT_TRUE(item) << record.itemIndex;
        unlock = unlock || item->itemType == 30;
        // Type 30 is left out here, so that an icon on the unlock itself cannot stand in for the
        // second item.
        pictured = pictured || (item->itemType != 30 && !item->itemIcon.IsEmpty());
    }
    EXPECT_TRUE(unlock && pictured);

    // Colours are RRGGBB, the form the colour parser reads.
    const auto isColour = [](const Util::String& code) {
        const std::string text = code.AsStdString();
        // Exactly six characters, none outside the hexadecimal digits: "FF9A3C" passes, while
        // "#FF9A3C" fails on its length of 7.
        return text.size() == 6 && text.find_first_not_of("0123456789ABCDEFabcdef") == std::string::npos;
    };
    for (const auto& entry : manager->m_DataConstantList->List) {
        const std::string key = entry.Key().AsStdString();
        // Searching backwards from position 0 can match only at the front, which makes this a test
        // for the prefix.
        if (key.rfind("COLOR_CODE_", 0) == 0) {
            EXPECT_TRUE(isColour(entry.Value()->Data)) << key;
        }
    }
    for (int difficulty = 0; difficulty < 4; ++difficulty) {
        EXPECT_TRUE(isColour(ResourceManager::GetConstantStringArray("DIFFICULTY_COLOR_CODE", difficulty)));
    }

    EXPECT_EQ(ResourceManager::GetConstantInt("SPELL_POINT_COUNT_BY_ITEM"), 1);
    EXPECT_FLOAT_EQ(ResourceManager::GetConstantFloat("EXTRA_TIME_BY_ITEM"), 10.0f);
    EXPECT_EQ(ResourceManager::GetConstantStringArray("DIFFICULTY_COLOR_CODE", 2), "FF9A3C");
    EXPECT_EQ(ResourceManager::GetUiString("UI_OK"), "OK");
    EXPECT_EQ(manager->m_DataPopupList->getData("confirm_to_buy_item")->Type, "OKCANCEL");

    // Every stage's reward yields one or two records, a counted item first.
    RandomHelper::getEngine().seed(5);
    for (const auto& entry : manager->m_DataDungeonList->dungeonList) {
        const DataDungeon& stage = *entry.Value();
        EXPECT_GT(stage.scoreGoal, stage.scoreStar2) << stage.stageKey.AsCharPtr();
        // Rewards are random, so a single draw could miss a bad record. Fifty draws for each stage
        // reach more of its set, and the seed makes them repeatable.
        for (int draw = 0; draw < 50; ++draw) {
            std::vector<RewardItemInfo> rewards;
            ASSERT_TRUE(manager->m_DataItemSetList->GetRandomItemInfo(stage.rewardItemSet, rewards));
            ASSERT_GE(rewards.size(), 1u);
            ASSERT_LE(rewards.size(), 2u);
            // Integer division gives 1 for the types 10 to 19, while the unlock's 30 gives 3 and a
            // type of 1000 gives 100.
            EXPECT_EQ(items.getData(rewards[0].itemIndex)->itemType / 10, 1);
        }
    }
}

TEST(ShippedTables, MissingKeysGiveEmptyValues) {
    shipped();
    EXPECT_EQ(ResourceManager::GetUiString("NO_SUCH_TEXT"), "");
    EXPECT_EQ(ResourceManager::GetConstantInt("NO_SUCH_CONSTANT"), 0);
    EXPECT_EQ(ResourceManager::GetConstantFloat("NO_SUCH_CONSTANT"), 0.0f);
    EXPECT_EQ(ResourceManager::GetConstantString("NO_SUCH_CONSTANT"), "");
    // The constant has elements 0 to 3, so 4 here and -1 below are the nearest indexes outside it
    // on either side.
    EXPECT_EQ(ResourceManager::GetConstantStringArray("DIFFICULTY_COLOR_CODE", 4), "");
    EXPECT_EQ(ResourceManager::GetConstantIntArray("DIFFICULTY_COLOR_CODE", -1), 0);
    // This constant holds the plain value 1, yet element 0 reads as 0: a single value does not
    // count as an array of one.
    EXPECT_EQ(ResourceManager::GetConstantFloatArray("SPELL_POINT_COUNT_BY_ITEM", 0), 0.0f);
}

// A copy of the shipped tables in a folder of its own, which a test may break.
class TableFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep folders apart, so tests run at the same time in
        // separate processes do not alter each other's tables.
        root = fs::temp_directory_path() / ("orvik_tables_" + std::to_string(::getpid()) + "_" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(root / "data");
        for (const char* table : kTables) {
            fs::copy_file(fs::path(ORVIK_RES_DIR) / table, root / table,
                          fs::copy_options::overwrite_existing);
        }
        // The copies become the only search path, so a table broken here cannot be found in its
        // shipped form instead.
        paths = std::make_unique<SearchPaths>(root.string());
    }
    void TearDown() override {
        // The old paths go back before the folder that the current ones name is deleted.
        paths.reset();
        fs::remove_all(root);
    }
    void write(const char* table, const std::string& text) {
        std::ofstream(root / table, std::ios::trunc) << text;
    }
    std::string read(const char* table) {
        std::ostringstream text;
        text << std::ifstream(root / table).rdbuf();
        return text.str();
    }

    fs::path root;
    std::unique_ptr<SearchPaths> paths;
};

TEST_F(TableFolder, AMissingOrMalformedTableStopsBeforeTheNextIsRead) {
    struct Case {
        const char* table;
        std::string text;
        size_t listsRead;
    };
    // The last number is the count of lists kept when the load stops, which is the index of the
    // broken table: the failed one is not added and none after it is read. An empty file fails
    // just as broken XML does.
    const Case cases[] = {
        {"data/data_popup.xml", "", 2},
        {"data/data_item.xml", "<DataItemList><List key=\"10\">", 0},
        {"data/data_quest.xml", "not xml at all", 8},
    };
    for (const Case& c : cases) {
        const std::string intact = read(c.table);
        write(c.table, c.text);
        tabletest::StopRecorder recorder;
        // Each case needs a new manager, because the singleton may be loaded already and would
        // then skip the reading.
        ResourceManager manager;
        manager.LoadScriptData(false);
        EXPECT_FALSE(manager.m_IsLoaded);
        EXPECT_EQ(manager.m_DataLists.size(), c.listsRead) << c.table;
        ASSERT_EQ(recorder.stops.size(), 1u) << c.table;
        EXPECT_NE(recorder.stops[0].find(c.table), std::string::npos);
        ASSERT_EQ(recorder.messages.size(), 1u);
        EXPECT_EQ(recorder.messages[0].rfind(c.table, 0), 0u) << recorder.messages[0];
        // Without this the popup table would stay empty, and the quest case would stop there with
        // 2 lists instead of 8.
        write(c.table, intact);
    }
}

TEST_F(TableFolder, AnAlteredRuleStopsTheGameWhileATranslationDoesNot) {
    std::string text = read("data/data_shop.xml");
    // 19 is the length of the text searched for. If the shipped table no longer holds it, replace
    // throws, so the test cannot pass on an unaltered table.
    text.replace(text.find("<cost value=\"100\"/>"), 19, "<cost value=\"1\"/>");
    write("data/data_shop.xml", text);
    // A translation is not part of any checksum.
    std::string strings = read("data/data_ui_string.xml");
    strings.replace(strings.find("value_en=\"OK\""), 13, "value_en=\"Okay\"");
    write("data/data_ui_string.xml", strings);

    tabletest::StopRecorder recorder;
    ResourceManager manager;
    manager.LoadScriptData(false);
    // The single stop belongs to the shop table at index 7. The text table at index 3 was read
    // before it and got through with its changed translation.
    ASSERT_EQ(recorder.stops.size(), 1u);
    EXPECT_EQ(recorder.stops[0], "Found Invalid Data: data/data_shop.xml");
    ASSERT_EQ(recorder.messages.size(), 1u);
    const std::string& message = recorder.messages[0];
    EXPECT_EQ(message.rfind("data/data_shop.xml [", 0), 0u) << message;
    EXPECT_NE(message.find(" != "), std::string::npos);
    EXPECT_EQ(message.back(), ']');
}

TEST_F(TableFolder, LocalisedTextsFollowTheLanguage) {
    // The hook must be set before the load, which picks the texts for the language: they are still
    // Korean below, after the hook is cleared.
    Core::SetAppLangTagHook([] { return "kr"; });
    tabletest::StopRecorder recorder;
    ResourceManager manager;
    manager.LoadScriptData(false);
    // Cleared ahead of the first ASSERT, which leaves the test on failure and would otherwise hand
    // the hook on to later tests.
    Core::SetAppLangTagHook(nullptr);
    ASSERT_TRUE(manager.m_IsLoaded);
    EXPECT_TRUE(recorder.stops.empty());
    const auto& strings = manager.m_DataUiStringList->List;
    EXPECT_EQ(strings.ValueAtIndex(strings.FindIndex("UI_CANCEL"))->getExplain(), "취소");
    EXPECT_EQ(manager.m_DataItemList->getData(10)->itemName_g, "코인");
}

TEST(ShippedTables, TimeTextsFollowTheirTemplates) {
    shipped();
    UtilManager* util = CSingletonBase<UtilManager>::getInstance();
    // The base is a whole number of days, so in UTC the time reads 03:04:05. The single digits
    // show whether the fields are padded with zeros.
    const time_t when = 1767225600 + 3 * 3600 + 4 * 60 + 5;
    struct tm local {};
    // The expected texts are built from local time, so the test does not depend on the time zone
    // of the machine.
    localtime_r(&when, &local);
    char full[64];
    std::strftime(full, sizeof full, "%Y-%m-%d %H:%M:%S", &local);
    EXPECT_EQ(util->ConvertTimeToFullString(when), full);
    char longForm[64];
    std::strftime(longForm, sizeof longForm, "%Y-%m-%d %H:%M", &local);
    EXPECT_EQ(util->ConvertTimeToLongString(when), longForm);
    char shortForm[64];
    std::strftime(shortForm, sizeof shortForm, "%m/%d", &local);
    EXPECT_EQ(util->ConvertTimeToShortString(when), shortForm);
}

// The shipped texts exist in both languages, and the quests keep one kind through their steps.
TEST(ShippedTables, EveryTextInBothLanguagesAndConsistentQuests) {
    SearchPaths paths(ORVIK_RES_DIR);
    for (const char* tag : {"kr", "en"}) {
        // The lambda captures nothing and reads the tag through this static. The assignment stands
        // apart because an initialiser would run on the first pass only, leaving "kr" for both.
        static const char* current;
        current = tag;
        Core::SetAppLangTagHook([] { return current; });
        tabletest::StopRecorder recorder;
        ResourceManager manager;
        manager.LoadScriptData(false);
        Core::SetAppLangTagHook(nullptr);
        ASSERT_TRUE(manager.m_IsLoaded) << tag;
        for (const auto& entry : manager.m_DataUiStringList->List) {
            EXPECT_FALSE(entry.Value()->Explain_g.IsEmpty()) << tag << " " << entry.Key().AsCharPtr();
        }
        for (const auto& entry : manager.m_DataItemList->List) {
            EXPECT_FALSE(entry.Value()->itemName_g.IsEmpty()) << tag << " item " << entry.Key();
            EXPECT_FALSE(entry.Value()->itemExplaination_g.IsEmpty()) << tag << " item " << entry.Key();
        }
        for (const auto& row : manager.m_DataPopupList->List) {
            EXPECT_FALSE(row->Message_g.IsEmpty()) << tag << " " << row->Key.AsCharPtr();
            // The popups fill their messages with texts only.
            const std::string message = row->Message_g.AsStdString();
            // Each step moves 2 on, past the sign and its letter. "%d", "%%" and a lone "%" at the
            // end all fail, since the two characters cut out there are not "%s".
            for (size_t at = message.find('%'); at != std::string::npos; at = message.find('%', at + 2)) {
                EXPECT_EQ(message.substr(at, 2), "%s") << tag << " " << row->Key.AsCharPtr();
            }
        }
        for (const auto& [type, offers] : manager.m_DataShopList->m_Shops) {
            for (const auto& [key, offer] : offers) {
                EXPECT_FALSE(offer->title.empty()) << tag << " shop " << type << "/" << key;
            }
        }
        for (const auto& quest : manager.m_DataQuestList->List) {
            // The achievements list takes a key below 1 for a row without a quest.
            EXPECT_GE(quest.Key(), 1) << "quest " << quest.Key();
            // The first step sets the category and completeType that the others must repeat, so a
            // quest needs at least one step here.
            const DataQuest& first = *quest.Value().ValueAtIndex(0);
            for (const auto& step : quest.Value()) {
                EXPECT_FALSE(step.Value()->title_g.IsEmpty()) << tag << " quest " << quest.Key();
                EXPECT_EQ(step.Value()->category, first.category) << "quest " << quest.Key();
                EXPECT_EQ(step.Value()->completeType, first.completeType) << "quest " << quest.Key();
                // A step's rewardType is looked up as an item key, so it must name an existing
                // row, and one that can be stacked.
                EXPECT_TRUE(manager.m_DataItemList->getData(step.Value()->rewardType)->isStackable);
            }
        }
    }
}
