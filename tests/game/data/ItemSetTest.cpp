/*
 * Tests how item sets are parsed, drawn and validated. A set holds slots, each a comma-separated
 * text of entries with an optional amount range, and rates that decide which slots pay out; the
 * mode text picks the rule. Tests build sets with makeSet, gather them by key in Sets and draw
 * after install(). Draws use one shared random engine and append to the output vector, which is
 * why it is cleared between unrelated draws.
 */
#include "TableTestUtil.h"

#include "data/DataItemList.h"
#include "data/DataItemSetList.h"
#include "data/RandomHelper.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <random>

namespace {

std::shared_ptr<DataItemSet> makeSet(const char* mode, std::initializer_list<const char*> slots,
                                     std::initializer_list<int> rates) {
    auto set = DataItemSet::Create();
    set->GetItemNumber = mode;
    for (const char* slot : slots) {
        set->ItemSet.Append(slot);
    }
    for (int rate : rates) {
        set->ItemSetRate.Append(rate);
    }
    return set;
}

std::shared_ptr<DataItemList> items(std::initializer_list<int> indexes) {
    auto list = DataItemList::Create();
    for (int index : indexes) {
        list->List.Add(index, DataItem::Create());
    }
    list->Install();
    return list;
}

// Collects sets under their keys; add returns the object itself so that calls chain. The reference
// from install() points into list, so the Sets object must outlive its use.
struct Sets {
    std::shared_ptr<DataItemSetList> list = DataItemSetList::Create();
    Sets& add(int key, std::shared_ptr<DataItemSet> set) {
        list->List.Add(key, set);
        return *this;
    }
    DataItemSetList& install() {
        list->SetItemList(items({10, 12, 1001, 1002}));
        list->Install();
        return *list;
    }
};

} // namespace

TEST(ItemSet, InstallReadsModesEntriesAndRanges) {
    // An empty piece between commas is skipped, so "1001[2:5],,1002" gives two entries, not three.
    // An entry without brackets gets the amount 1 to 1.
    auto set = makeSet("slot_one", {"1001", "1001[2:5],,1002", "7[5:5]"}, {10000, 1, 5});
    set->Install();
    EXPECT_EQ(set->drawMode, DataItemSet::SLOT_ONE);
    ASSERT_EQ(set->slots.size(), 3u);
    const auto& first = set->slots[0][0];
    EXPECT_EQ(first.itemIndex, 1001);
    EXPECT_EQ(first.minAmount, 1);
    EXPECT_EQ(first.maxAmount, 1);
    ASSERT_EQ(set->slots[1].size(), 2u);
    EXPECT_EQ(set->slots[1][0].minAmount, 2);
    EXPECT_EQ(set->slots[1][0].maxAmount, 5);
    EXPECT_EQ(set->slots[1][1].itemIndex, 1002);

    std::ostringstream text;
    set->setChecksum(text);
    // The mode enters the checksum in capitals though it was given in small letters, while the
    // slot texts stay as written, double comma included.
    EXPECT_EQ(text.str(), "SLOT_ONE 1001 1001[2:5],,1002 7[5:5] 10000 1 5");

    for (const char* mode : {"ONE", "all", "Slot_All", "SLOT_SET", "TWO", ""}) {
        auto other = makeSet(mode, {}, {});
        other->Install();
        // Mode names match in any mix of capitals; an unknown or empty one gives -1.
        const std::map<std::string, int> expected = {
            {"ONE", 0}, {"all", 1}, {"Slot_All", 3}, {"SLOT_SET", 4}};
        const auto found = expected.find(mode);
        EXPECT_EQ(other->drawMode, found == expected.end() ? -1 : found->second) << mode;
    }
}

TEST(ItemSet, DrawsOfEachMode) {
    RandomHelper::getEngine().seed(7);
    Sets sets;
    sets.add(1, makeSet("ONE", {"10[2:5]"}, {10000}))
        .add(2, makeSet("ALL", {"10[3:3],12"}, {10000}))
        .add(3, makeSet("SLOT_ONE", {"10", "12"}, {10000, 0}))
        .add(4, makeSet("SLOT_SET", {"2,1"}, {10000}))
        .add(5, makeSet("BROKEN", {"10"}, {10000}));
    DataItemSetList& list = sets.install();

    std::map<int, int> amounts;
    for (int i = 0; i < 400; ++i) {
        std::vector<RewardItemInfo> out;
        ASSERT_TRUE(list.GetRandomItemInfo(1, out));
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].itemIndex, 10);
        ++amounts[out[0].amount];
    }
    EXPECT_EQ(amounts.size(), 4u); // every amount 2 to 5, nothing else
    EXPECT_EQ(amounts.begin()->first, 2);
    EXPECT_EQ(amounts.rbegin()->first, 5);

    std::vector<RewardItemInfo> out;
    ASSERT_TRUE(list.GetRandomItemInfo(2, out));
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].itemIndex, 10);
    EXPECT_EQ(out[0].amount, 3);
    EXPECT_EQ(out[1].itemIndex, 12);

    out.clear();
    ASSERT_TRUE(list.GetRandomItemInfo(3, out));
    ASSERT_EQ(out.size(), 1u); // a rate of 0 never passes
    EXPECT_EQ(out[0].itemIndex, 10);

    out.clear();
    ASSERT_TRUE(list.GetRandomItemInfo(4, out)); // set 2's two records, then set 1's one
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[1].itemIndex, 12);
    EXPECT_EQ(out[2].itemIndex, 10);

    out.clear();
    // An unknown mode and an unknown key fail without adding a record, unlike a drawn slot that
    // has no entries, which leaves a placeholder.
    EXPECT_FALSE(list.GetRandomItemInfo(5, out));
    EXPECT_FALSE(list.GetRandomItemInfo(99, out));
    EXPECT_TRUE(out.empty());
}

TEST(ItemSet, SlotChancesFollowTheirRates) {
    RandomHelper::getEngine().seed(11);
    Sets sets;
    // In SLOT_ONE each slot rolls for itself, so one draw can give two records; in ONE a single
    // roll picks one of the slots.
    sets.add(1, makeSet("SLOT_ONE", {"10", "12"}, {10000, 1}))
        .add(2, makeSet("ONE", {"10", "12"}, {3000, 7000}));
    DataItemSetList& list = sets.install();
    int rare = 0;
    int first = 0;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        std::vector<RewardItemInfo> out;
        list.GetRandomItemInfo(1, out);
        ASSERT_GE(out.size(), 1u);
        EXPECT_EQ(out[0].itemIndex, 10);
        rare += out.size() == 2 ? 1 : 0;
        out.clear();
        list.GetRandomItemInfo(2, out);
        first += out[0].itemIndex == 10 ? 1 : 0;
    }
    // A roll runs from 0 to 10000 and passes at or below the rate, so rate 1 passes on 0 and 1.
    // That makes about 4 hits in 20000 draws, well under the bound.
    EXPECT_LE(rare, 20); // 2 in 10001
    // Rolls 0 to 3000 take the first slot, about 0.300 of them. The standard error over 20000
    // draws is near 0.003, so the tolerance is more than four times that.
    EXPECT_NEAR(first / double(draws), 3001.0 / 10001.0, 0.015);
}

TEST(ItemSet, SingleAndUnrepeatedDrawsOnlyForModeOne) {
    Sets sets;
    sets.add(1, makeSet("ONE", {"10,12,1001"}, {10000})).add(2, makeSet("ALL", {"10"}, {10000}));
    DataItemSetList& list = sets.install();
    RewardItemInfo one;
    EXPECT_TRUE(list.GetRandomItemInfo(1, one));
    EXPECT_FALSE(list.GetRandomItemInfo(2, one));
    EXPECT_FALSE(list.GetRandomItemInfo(9, one));

    std::vector<RewardItemInfo> out;
    list.GetRandomItemInfoWithoutRepetition(3, 1, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NE(out[0].itemIndex, out[1].itemIndex);
    EXPECT_NE(out[1].itemIndex, out[2].itemIndex);
    EXPECT_NE(out[0].itemIndex, out[2].itemIndex);
    out.clear();
    // Asking for 4 records from a slot of 3 entries gives none rather than a short list; a set of
    // mode ALL gives none either.
    list.GetRandomItemInfoWithoutRepetition(4, 1, out);
    list.GetRandomItemInfoWithoutRepetition(1, 2, out);
    EXPECT_TRUE(out.empty());
}

// The order of an unrepeated draw comes from a generator of its own: with fixed amounts the shared engine
// moves on by the slot draw alone, so the rewards that follow are the same whatever the shuffle did.
TEST(ItemSet, UnrepeatedDrawShufflesOutsideTheSharedEngine) {
    Sets sets;
    sets.add(1, makeSet("ONE", {"10,12,1001,1002,1003"}, {10000}));
    DataItemSetList& list = sets.install();
    RandomHelper::getEngine().seed(11);
    std::vector<RewardItemInfo> out;
    list.GetRandomItemInfoWithoutRepetition(5, 1, out);
    ASSERT_EQ(out.size(), 5u);

    std::mt19937 reference(11);
    // The reference rolls through a distribution instead of skipping one output, because a
    // distribution may take more than one number from its engine for a roll.
    std::uniform_int_distribution<int>(0, 10000)(reference);
    EXPECT_EQ(RandomHelper::getEngine()(), reference());
}

// Sets outside the validation may hold what the validation would refuse; their draws stay in bounds.
TEST(ItemSet, UnvalidatedSetsDrawSafely) {
    RandomHelper::getEngine().seed(3);
    Sets sets;
    sets.add(101, makeSet("ONE", {"10[5:2]"}, {10000}))    // reversed range
        .add(102, makeSet("ONE", {"10[4]"}, {10000}))      // range without its maximum
        .add(103, makeSet("ONE", {""}, {10000}))           // drawn slot without entries
        .add(104, makeSet("ALL", {"10"}, {0, 10000}))      // more rates than slots
        .add(105, makeSet("SLOT_SET", {"105,1"}, {10000})) // reaches itself
        .add(1, makeSet("SLOT_ONE", {"10", "12"}, {10000}));
    DataItemSetList& list = sets.install();
    for (int i = 0; i < 50; ++i) {
        std::vector<RewardItemInfo> out;
        EXPECT_TRUE(list.GetRandomItemInfo(101, out));
        EXPECT_TRUE(list.GetRandomItemInfo(102, out));
        ASSERT_EQ(out.size(), 2u);
        // A reversed range pays its first number, 5 for 5:2, and a lone number serves as both
        // ends, 4 for [4].
        EXPECT_EQ(out[0].amount, 5);
        EXPECT_EQ(out[1].amount, 4);
    }
    std::vector<RewardItemInfo> out;
    EXPECT_FALSE(list.GetRandomItemInfo(103, out));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].itemIndex, -1); // the failed draw's placeholder
    EXPECT_EQ(out[0].amount, 0);

    int failed = 0;
    // Rate 0 leaves slot 0 next to no share of the rolls, so nearly every draw lands on index 1,
    // past the single slot, and has to fail there.
    for (int i = 0; i < 50; ++i) {
        out.clear();
        failed += list.GetRandomItemInfo(104, out) ? 0 : 1;
    }
    EXPECT_GT(failed, 40); // the second rate names a slot that does not exist

    out.clear();
    // The set's reference to itself adds nothing and does not fail the draw, which goes on to set
    // 1.
    EXPECT_TRUE(list.GetRandomItemInfo(105, out));
    ASSERT_EQ(out.size(), 1u); // set 1's slot 0 only: slot 1 has no rate
    EXPECT_EQ(out[0].itemIndex, 10);
}

namespace {

struct Invalid {
    std::shared_ptr<DataItemSet> set;
    const char* message;
};

} // namespace

TEST(ItemSetDeathTest, ValidationNamesTheFirstBrokenRule) {
    // Some cases break more than one rule, so the expected text also pins the order of the rules.
    // Eleven rates for one slot are a count mismatch too, and they sum to 11 instead of 10000, but
    // the column limit is named first. In the sum case 2500 + 7000 gives 9500. The SLOT_SET that
    // lists 7 names itself.
    const Invalid cases[] = {
        {makeSet("ONE", {"10", "10", "10", "10", "10", "10", "10", "10", "10", "10", "10"},
                 {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
         "WRONG ITEM SET COLUMN!! KEY\\[7\\]"},
        {makeSet("ONE", {"10"}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
         "WRONG ITEM SET RATE COLUMN!! KEY\\[7\\]"},
        {makeSet("ONE", {"10", "12"}, {10000}), "WRONG ITEM SET / RATE COLUMN!! KEY\\[7\\]"},
        {makeSet("ONE", {"10", "12"}, {2500, 7000}), "KEY\\[7\\]!! WRONG SLOT RATE SUM"},
        {makeSet("ONE", {"10", "12"}, {0, 10000}), "KEY\\[7\\]!! NOT EXIST SLOT OR RATE"},
        {makeSet("SLOT_ONE", {"10", ""}, {5, 5}), "KEY\\[7\\]!! NOT EXIST SLOT OR RATE"},
        {makeSet("SLOT_ALL", {"10,99"}, {5}), "KEY\\[7\\]!! NOT EXIST ITEM\\[99\\]"},
        {makeSet("SLOT_SET", {"8"}, {0}), "KEY\\[7\\]!! NOTHING SLOT OR RATE"},
        {makeSet("SLOT_SET", {"9"}, {10000}), "KEY\\[7\\]!! NOT EXIST ITEM SET\\[9\\]"},
        {makeSet("SLOT_SET", {"7"}, {10000}), "KEY\\[7\\]!! WRONG ITEM SET TYPE\\[7\\]"},
        {makeSet("TWICE", {"10"}, {10000}), "KEY\\[7\\]!! WRONG TYPE\\[-1\\]"},
    };
    for (const Invalid& c : cases) {
        Sets sets;
        sets.add(7, c.set).add(8, makeSet("ONE", {"10"}, {10000}));
        DataItemSetList& list = sets.install();
        list.SetFileName("data/data_item_set.xml");
        // EXPECT_DEATH runs the check in a child process, since a broken rule ends the program.
        // The expected text is a regular expression, hence the escaped brackets.
        EXPECT_DEATH(list.Check(), std::string("file : data/data_item_set.xml\nmsg : .*") + c.message)
            << c.message;
    }
}

TEST(ItemSet, ValidSetsAndExemptKeysPassTheValidation) {
    tabletest::StopRecorder recorder;
    Sets sets;
    // The rates 2500 and 7500 make the full 10000, and a set with neither slots nor rates passes.
    // Key 101 is exempt, so its unknown mode and its item "x" go unnoticed.
    sets.add(1, makeSet("ONE", {"10", "12"}, {2500, 7500}))
        .add(2, makeSet("ONE", {}, {}))
        .add(3, makeSet("SLOT_SET", {"1,2"}, {10000}))
        .add(101, makeSet("NONSENSE", {"", "x"}, {0}));
    DataItemSetList& list = sets.install();
    list.SetFileName("data/data_item_set.xml");
    // Check also compares the table's checksum with the one preset under its file name, so that is
    // computed from this list after install. The map is static and outlives the test, hence the
    // clear at the end.
    DataListBase::_presetChecksums["data/data_item_set.xml"] = hashString(tabletest::checksumText(list));
    EXPECT_TRUE(list.Check());
    EXPECT_TRUE(recorder.stops.empty());
    DataListBase::_presetChecksums.clear();
}
