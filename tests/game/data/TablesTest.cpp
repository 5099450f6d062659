/*
 * Builds small tables row by row in code, runs their Install or Setup, and compares the checksum
 * text and the lookups with values worked out by hand. Rows follow one another directly in the
 * checksum text, so the expected strings show both the row order and the fields that go in. The
 * death tests rely on a stop ending the process, so no stop hook is set here; EXPECT_DEATH runs
 * its statement in a child process and leaves the parent's table as it was.
 */
#include "TableTestUtil.h"

#include "data/DataDungeonList.h"
#include "data/DataItemList.h"
#include "data/DataItemSetList.h"
#include "data/DataPopupList.h"
#include "data/DataQuestList.h"
#include "data/DataShopList.h"
#include "data/DataTutorialFlowList.h"

#include <gtest/gtest.h>

#include <vector>

using tabletest::checksumText;

namespace {

// The key of an entry is its position and the value is the name, so names land in their slots
// whatever order the list is walked in. A key out of range is reported and skipped; a negative one
// turns into a huge size_t and is caught the same way.
std::vector<std::string> ordered(const Property::PropertyData::OrderList& list) {
    std::vector<std::string> names(list.Size());
    for (const auto& entry : list.Content()) {
        EXPECT_LT(static_cast<size_t>(entry.Key()), names.size()) << entry.Value().AsCharPtr();
        if (static_cast<size_t>(entry.Key()) < names.size()) {
            names[entry.Key()] = entry.Value().AsStdString();
        }
    }
    return names;
}

} // namespace

// The order lists record the definition order of the properties, which differs from the name order
// of the files; rows and lists hand theirs out through the virtual.
TEST(PropertyOrderLists, FollowTheDefinitionOrder) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(ordered(DataItem::Create()->GetPropertyOrderList()),
              (Names{"itemName_g", "itemType", "rarity", "itemExplaination_g", "itemIcon", "isStackable"}));
    EXPECT_EQ(ordered(DataItemSet::Create()->GetPropertyOrderList()),
              (Names{"GetItemNumber", "ItemSet", "ItemSetRate"}));
    EXPECT_EQ(ordered(DataPopup::Create()->GetPropertyOrderList()),
              (Names{"IsNotImplemented", "Key", "Type", "Caption_g", "Message_g"}));
    EXPECT_EQ(ordered(DataShop::Create()->GetPropertyOrderList()),
              (Names{"title_g", "desc_g", "costType", "cost", "itemIndex", "itemAmount", "itemIcon"}));
    const std::shared_ptr<DataBase> dungeon = DataDungeon::Create();
    const Names stage = ordered(dungeon->GetPropertyOrderList());
    ASSERT_EQ(stage.size(), 13u);
    EXPECT_EQ(stage.front(), "gameMode");
    EXPECT_EQ(stage[11], "stageList");
    EXPECT_EQ(stage.back(), "bgmPath");
    const std::shared_ptr<DataListBase> stages = DataDungeonList::Create();
    EXPECT_EQ(ordered(stages->GetPropertyOrderList()), Names{"dungeonList"});
    const std::shared_ptr<DataListBase> quests = DataQuestList::Create();
    EXPECT_EQ(ordered(quests->GetPropertyOrderList()), Names{"List"});
}

TEST(ItemTable, InstallsInIndexOrderAndAnswersLookups) {
    auto list = DataItemList::Create();
    for (int index : {30, 10, 20}) {
        auto row = DataItem::Create();
        row->itemTypeRead = index == 20 ? 0 : 1;
        row->rarity = 2;
        row->itemIcon = index == 10 ? "a" : "b";
        row->isStackable = index == 30;
        list->List.Add(index, row);
    }
    list->Install();
    // Rows were added as 30, 10, 20 but are written as 10, 20, 30. Split by row the text is "1 2 a
    // 0", "0 2 b 0" and "1 2 b 1": type, rarity, icon, stackable.
    EXPECT_EQ(checksumText(*list), "1 2 a 00 2 b 01 2 b 1");
    ASSERT_TRUE(list->getData(20));
    // The test never sets itemIndex or itemType; Install fills them from the map key and from
    // itemTypeRead.
    EXPECT_EQ(list->getData(20)->itemIndex, 20);
    EXPECT_EQ(list->getData(20)->itemType, 0);
    EXPECT_FALSE(list->getData(11));
}

namespace {

std::shared_ptr<DataPopup> popup(const char* key, const char* type, bool notImplemented = false) {
    auto row = DataPopup::Create();
    row->Key = key;
    row->Type = type;
    row->IsNotImplemented = notImplemented;
    row->Caption_g = "caption";
    return row;
}

} // namespace

TEST(PopupTable, MissingKeysShowOnTheReservedRow) {
    auto list = DataPopupList::Create();
    list->List.Append(popup("", "t", true));
    list->List.Append(popup("k", "first"));
    list->List.Append(popup(DataPopupList::FallbackKey, "OK"));
    list->List.Append(popup("k", "second"));
    list->Setup();
    // Four rows in the order appended, each as IsNotImplemented, Key and Type; the two spaces
    // after the first 1 surround the empty key. The captions are left out.
    EXPECT_EQ(checksumText(*list), "1  t0 k first0 __DO_NOT_DELETE_THIS_LINE__ OK0 k second");
    // Of two rows with the same key, the later one is found.
    EXPECT_EQ(list->getData("k")->Type, "second");

    // A missing key answers with the reserved row, whose caption is overwritten with the key asked
    // for. The row is shared: once "other" has been asked for, a lookup of the reserved key itself
    // shows "other" too.
    EXPECT_EQ(list->getData("no_such")->Caption_g, "no_such");
    EXPECT_EQ(list->getData("other")->Caption_g, "other");
    EXPECT_EQ(list->getData(DataPopupList::FallbackKey)->Caption_g, "other");
    EXPECT_EQ(list->getData("k")->Caption_g, "caption");
    EXPECT_EQ(list->getPopupKey(ENUM_RESULT_OK), "");
    // The error popup's key is the result's name, read from the enum's own member list.
    EXPECT_STREQ(EnumResultName(ENUM_RESULT_OK), "ENUM_RESULT_OK");
    EXPECT_STREQ(EnumResultName(1), "");
}

TEST(PopupTableDeathTest, BrokenTablesAndEmptyKeysStop) {
    auto withoutFallback = DataPopupList::Create();
    withoutFallback->List.Append(popup("k", "OK"));
    withoutFallback->Setup();
    withoutFallback->SetFileName("data/data_popup.xml");
    EXPECT_DEATH(withoutFallback->Check(), "Someone deleted key \\[__DO_NOT_DELETE_THIS_LINE__\\]");

    auto emptyKey = DataPopupList::Create();
    emptyKey->List.Append(popup(DataPopupList::FallbackKey, "OK"));
    emptyKey->List.Append(popup("", "OK"));
    emptyKey->Setup();
    EXPECT_DEATH(emptyKey->Check(), "EMPTY STRING KEY EXISTS !!!!!!!!!!!!");
    // An empty argument stops instead of falling back to the reserved row.
    EXPECT_DEATH(emptyKey->getData(""), "parameter is EMPTY STRING");
}

namespace {

std::shared_ptr<DataQuest> quest(int score) {
    auto row = DataQuest::Create();
    row->category = 1;
    row->completeType = 101;
    row->completeValue = score / 10;
    row->rewardType = 10;
    row->rewardAmount = 5;
    row->score = score;
    return row;
}

} // namespace

TEST(QuestTable, StepsScoresAndLookups) {
    auto list = DataQuestList::Create();
    Util::Map<int, std::shared_ptr<DataQuest>> steps;
    steps.Add(2, quest(30));
    steps.Add(0, quest(10));
    steps.Add(1, quest(20));
    list->List.Add(4, steps);
    list->Install();
    // Steps were added as 2, 0, 1 and come out as 0, 1, 2, told apart by completeValue (1, 2, 3)
    // and score (10, 20, 30).
    EXPECT_EQ(checksumText(*list), "1 101 0 1 10 5 10 1 101 0 2 10 5 20 1 101 0 3 10 5 30 ");
    // Sums the scores from step 0 through the given one: 10 + 20 = 30. A step past the end takes
    // the full 60, while a negative step or an unknown key gives 0.
    EXPECT_EQ(list->getCumulativeScore(4, 1), 30);
    EXPECT_EQ(list->getCumulativeScore(4, 5), 60);
    EXPECT_EQ(list->getCumulativeScore(4, -1), 0);
    EXPECT_EQ(list->getCumulativeScore(5, 1), 0);
    ASSERT_TRUE(list->getData(4, 2));
    EXPECT_EQ(list->getData(4, 2)->step, 2);
    EXPECT_EQ(list->getData(4, 2)->questCategory, 1);
    EXPECT_FALSE(list->getData(4, 3));
    EXPECT_FALSE(list->getData(3, 0));
}

// The stop names the step that was found where a lower one was due: {0, 1, 3} names 3, and {1}
// names 1 because step 0 is absent.
TEST(QuestTableDeathTest, AGapInTheStepsStops) {
    for (auto [stepsInFile, named] :
         {std::pair{std::vector<int>{0, 1, 3}, 3}, std::pair{std::vector<int>{1}, 1}}) {
        auto list = DataQuestList::Create();
        Util::Map<int, std::shared_ptr<DataQuest>> steps;
        for (int step : stepsInFile) {
            steps.Add(step, quest(10));
        }
        list->List.Add(6, steps);
        EXPECT_DEATH(list->Install(),
                     "DataQuest : invalid step found... key\\(6\\) step\\(" + std::to_string(named) + "\\)");
    }
}

namespace {

std::shared_ptr<DataShop> offer(int cost, const char* icon) {
    auto row = DataShop::Create();
    row->costTypeRead = 3;
    row->cost = cost;
    row->itemIndex = 12;
    row->itemAmount = 1;
    row->itemIcon = icon;
    row->title_g = "title";
    return row;
}

DataShopList::ShopMap::size_type offers(const DataShopList::ShopMap& map) {
    return map.size();
}

} // namespace

TEST(ShopTable, OffersInItemKeyOrder) {
    auto list = DataShopList::Create();
    Util::Map<int, std::shared_ptr<DataShop>> type2;
    type2.Add(2, offer(30, "c"));
    type2.Add(0, offer(10, "a"));
    type2.Add(1, offer(20, "b"));
    list->List.Add(2, type2);
    list->Setup();
    // Each offer gives cost type, cost, item index, amount and icon, in item key order 0, 1, 2
    // although key 2 was added first; the title is not part of it.
    EXPECT_EQ(checksumText(*list), "3 10 12 1 a3 20 12 1 b3 30 12 1 c");
    EXPECT_EQ(offers(list->getShopMap(2)), 3u);
    EXPECT_EQ(list->getShopData(2, 1)->icon, "b");
    EXPECT_EQ(list->getShopData(2, 1)->costType, 3);
    EXPECT_EQ(list->getShopData(2, 0)->title, "title");
}

TEST(ShopTableDeathTest, UnknownTypesKeysAndGapsStop) {
    auto list = DataShopList::Create();
    Util::Map<int, std::shared_ptr<DataShop>> type2;
    for (int key : {0, 1, 2}) {
        type2.Add(key, offer(key, "a"));
    }
    list->List.Add(2, type2);
    list->Setup();
    EXPECT_DEATH(list->getShopData(2, 3), "getShopData : invalid shopType/itemKey : 2/3");
    EXPECT_DEATH(list->getShopData(7, 0), "getShopData : invalid shopType : 7");
    EXPECT_DEATH(list->getShopMap(9), "getShopMap : invalid shopType : 9");

    auto gap = DataShopList::Create();
    Util::Map<int, std::shared_ptr<DataShop>> holes;
    holes.Add(0, offer(1, "a"));
    holes.Add(2, offer(2, "b"));
    gap->List.Add(3, holes);
    // Keys 0 and 2 leave 1 open, and here the message names the missing key, unlike the quest
    // table, which names the step it found.
    EXPECT_DEATH(gap->Setup(), "type\\(3\\) key\\(1\\)");
}

namespace {

std::shared_ptr<DataTutorialFlow> step(int key, const char* same = "", int finalReward = -1,
                                       const char* title = "") {
    auto row = DataTutorialFlow::Create();
    row->Key = key;
    row->SameTutorials = same;
    row->FinalRewardItemSetIndex = finalReward;
    row->Title = title;
    return row;
}

} // namespace

TEST(TutorialFlowTable, StepsGroupedByKeyInFileOrder) {
    auto list = DataTutorialFlowList::Create();
    list->List.Append(step(5, "4,6,4", -1, ""));
    list->List.Append(step(3));
    list->List.Append(step(5, "", 0, "a"));
    list->List.Append(step(4, "4,6,4", 12, "b"));
    list->Setup();
    // These are positions within one tutorial, counted from 0: two rows with key 5 give 1, one row
    // gives 0, and a key without rows gives -1.
    EXPECT_EQ(list->GetLastStep(5), 1);
    EXPECT_EQ(list->GetLastStep(3), 0);
    EXPECT_EQ(list->GetLastStep(7), -1);
    // From "4,6,4" tutorial 4 drops its own number once, from the front, and keeps the second 4;
    // tutorial 5 is not in the text and gets all three.
    EXPECT_EQ(list->GetSameTutorials(4), (std::vector<int>{6, 4}));
    EXPECT_EQ(list->GetSameTutorials(5), (std::vector<int>{4, 6, 4}));
    EXPECT_TRUE(list->GetSameTutorials(8).empty());
    EXPECT_FALSE(list->IsTutorialExist(8));
    // The first row of tutorial 5 has an empty title, so the answer comes from its second row.
    EXPECT_EQ(list->GetTitle(5), "a");
    EXPECT_EQ(list->GetTitle(3), "");
    // The 0 on the second row of tutorial 5 is not answered as a reward set.
    EXPECT_EQ(list->GetFinalRewardItemSetIndex(5), -1);
    EXPECT_EQ(list->GetFinalRewardItemSetIndex(4), 12);
    // Rows stay in file order 5, 3, 5, 4 with no grouping, and the final reward is the last value
    // of each: -1, -1, 0, 12.
    EXPECT_EQ(checksumText(*list), "5 -1 -1  4,6,4 0   0 -1 -13 -1 -1   0   0 -1 -15 -1 -1   0   0 -1 0"
                                   "4 -1 -1  4,6,4 0   0 -1 12");
}

TEST(TutorialFlowTableDeathTest, TwoFinalRewardsOrAnUnknownFunctionStop) {
    auto twice = DataTutorialFlowList::Create();
    twice->List.Append(step(2, "", 12));
    // In Check the 0 counts as a second final reward beside 12.
    twice->List.Append(step(2, "", 0));
    twice->Setup();
    EXPECT_DEATH(twice->Check(), "WRONG FINAL REWARD ITEM SET!! \\|\\| KEY\\[2\\]");

    auto badFunc = DataTutorialFlowList::Create();
    auto row = step(1);
    row->Func = 2;
    badFunc->List.Append(row);
    EXPECT_DEATH(badFunc->Setup(), "invalid Func\\(2\\)");
}
