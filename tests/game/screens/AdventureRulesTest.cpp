#include "screens/AdventureRules.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace {

using AdventureRules::StageRef;

std::vector<RewardItemInfo> rewards(std::initializer_list<std::pair<int, int>> entries) {
    std::vector<RewardItemInfo> list;
    for (const auto& [index, amount] : entries) {
        RewardItemInfo info;
        info.itemIndex = index;
        info.amount = amount;
        list.push_back(info);
    }
    return list;
}

std::vector<std::pair<int, int>> pairs(const std::vector<RewardItemInfo>& list) {
    std::vector<std::pair<int, int>> out;
    out.reserve(list.size());
    for (const auto& info : list) {
        out.emplace_back(info.itemIndex, info.amount);
    }
    return out;
}

TEST(AdventureRulesStars, TheGoalsAreReachedAtTheirExactScores) {
    const int goal = 3000;
    const int star2 = 2000;
    EXPECT_EQ(AdventureRules::starsForScore(3000, goal, star2), 3);
    EXPECT_EQ(AdventureRules::starsForScore(2999, goal, star2), 2);
    EXPECT_EQ(AdventureRules::starsForScore(2000, goal, star2), 2);
    EXPECT_EQ(AdventureRules::starsForScore(1999, goal, star2), 1);
    EXPECT_EQ(AdventureRules::starsForScore(0, goal, star2), 1);
}

TEST(AdventureRulesRewards, FirstClearTicketJoinsTheTicketEntryOrComesLast) {
    auto withTicket = rewards({{10, 50}, {12, 2}});
    AdventureRules::addFirstClearTicket(withTicket);
    EXPECT_EQ(pairs(withTicket), (std::vector<std::pair<int, int>>{{10, 50}, {12, 3}}));

    auto without = rewards({{10, 50}, {20, 1}});
    AdventureRules::addFirstClearTicket(without);
    EXPECT_EQ(pairs(without), (std::vector<std::pair<int, int>>{{10, 50}, {20, 1}, {12, 1}}));
}

TEST(AdventureRulesRewards, EmptyDrawsAreNoRewards) {
    auto list = rewards({{-1, 0}, {10, 5}, {-1, 0}});
    AdventureRules::dropEmptyDraws(list);
    EXPECT_EQ(pairs(list), (std::vector<std::pair<int, int>>{{10, 5}}));
    // A failed draw on a first clear leaves the extra ticket alone, not beside a placeholder.
    auto failed = rewards({{-1, 0}});
    AdventureRules::dropEmptyDraws(failed);
    AdventureRules::addFirstClearTicket(failed);
    EXPECT_EQ(pairs(failed), (std::vector<std::pair<int, int>>{{12, 1}}));
}

TEST(AdventureRulesRewards, DefeatShareIsCutTowardZero) {
    struct Case {
        float elapsed;
        int limit;
        int base;
        int expected;
    };
    const Case cases[] = {
        {0.0f, 60, 10, 0},   {30.0f, 60, 10, 5}, {59.9f, 60, 10, 9},
        {60.0f, 60, 10, 10}, {12.0f, 0, 10, 10}, {12.0f, -5, 7, 7},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AdventureRules::defeatRewardAmount(c.elapsed, c.limit, c.base), c.expected)
            << c.elapsed << " of " << c.limit;
    }
}

TEST(AdventureRulesRewards, GroupsShowWhatFits) {
    EXPECT_EQ(AdventureRules::shownGroupSize(2, 3), 2);
    EXPECT_EQ(AdventureRules::shownGroupSize(3, 3), 3);
    EXPECT_EQ(AdventureRules::shownGroupSize(5, 3), 3);
    EXPECT_EQ(AdventureRules::shownGroupSize(0, 3), 0);
}

TEST(AdventureRulesTickets, TheClockStartsWhenSpendingLeavesFull) {
    EXPECT_TRUE(AdventureRules::startsTicketClock(5, 4));
    EXPECT_TRUE(AdventureRules::startsTicketClock(5, 3)) << "a cost of 2 from full";
    EXPECT_TRUE(AdventureRules::startsTicketClock(7, 2)) << "bought tickets above full";
    EXPECT_FALSE(AdventureRules::startsTicketClock(4, 3)) << "the clock already runs";
    EXPECT_FALSE(AdventureRules::startsTicketClock(8, 5));
}

TEST(AdventureRulesNextStage, FollowsStageThenChapterThenDifficulty) {
    // Chapters 1 to 4 exist with ten stages in each difficulty.
    const auto exists = [](const StageRef& s) {
        return s.chapter >= 1 && s.chapter <= 4 && s.difficulty >= 0 && s.difficulty <= 3 && s.stage >= 1 &&
               s.stage <= 10;
    };
    EXPECT_EQ(AdventureRules::nextStage({3, 1, 4}, 4, exists), (StageRef{3, 1, 5}));
    EXPECT_EQ(AdventureRules::nextStage({3, 1, 10}, 4, exists), (StageRef{4, 1, 1}));
    EXPECT_EQ(AdventureRules::nextStage({3, 1, 10}, 3, exists), (StageRef{3, 2, 1}));
    EXPECT_EQ(AdventureRules::nextStage({4, 3, 10}, 4, exists), std::nullopt);
    // A released chapter that lacks the stage falls through to the next difficulty.
    const auto shortChapter4 = [&exists](const StageRef& s) { return exists(s) && s.chapter != 4; };
    EXPECT_EQ(AdventureRules::nextStage({3, 1, 10}, 4, shortChapter4), (StageRef{3, 2, 1}));
}

TEST(AdventureRulesReview, OnlyThreeStarAdventureClearsAfterTheFirstFiveStages) {
    EXPECT_FALSE(AdventureRules::asksForReview(0, 3, {1, 0, 5}));
    EXPECT_TRUE(AdventureRules::asksForReview(0, 3, {1, 0, 6}));
    EXPECT_TRUE(AdventureRules::asksForReview(0, 3, {1, 1, 1}));
    EXPECT_TRUE(AdventureRules::asksForReview(0, 3, {2, 0, 1}));
    EXPECT_FALSE(AdventureRules::asksForReview(0, 2, {2, 0, 1}));
    EXPECT_FALSE(AdventureRules::asksForReview(1, 3, {2, 0, 1}));
}

} // namespace
