#pragma once

#include "data/DataItemSet.h"

#include <functional>
#include <optional>
#include <vector>

using GameMode = int;
using StageDifficulty = int;

// The arithmetic of the adventure screens, free of nodes and records, so that the popups share it and
// it can be checked on its own: stars from a score, the rewards of a result, the ticket clock, the
// stage that follows, and the review request.
namespace AdventureRules {

inline constexpr int ITEM_INDEX_COIN = 10;
inline constexpr int ITEM_INDEX_TICKET = 12;
// The ticket count from which no regeneration runs.
inline constexpr int TICKETS_FULL = 5;
inline constexpr int MAX_DIFFICULTY = 3;

// One stage of a game mode.
struct StageRef {
    int chapter = 0;
    StageDifficulty difficulty = 0;
    int stage = 0;
    bool operator==(const StageRef&) const = default;
};

// 3 at the goal, 2 at the two-star score, else 1.
int starsForScore(int score, int scoreGoal, int scoreStar2);

// A draw that found nothing leaves an entry without an item; such entries are no rewards.
void dropEmptyDraws(std::vector<RewardItemInfo>& rewards);

// A first clear is worth one ticket more: added to the first ticket entry, or appended as (12, 1).
void addFirstClearTicket(std::vector<RewardItemInfo>& rewards);

// The consolation amount of a defeat: the share of the time limit survived times the base amount, cut
// toward zero. A stage without a positive limit gives the base amount.
int defeatRewardAmount(float elapsedSeconds, int timeLimitSeconds, int baseAmount);

// The regeneration clock starts when spending takes the count from full to below full.
bool startsTicketClock(int ticketsBefore, int ticketsAfter);

// The size of the group that shows count entries when groups of 1 to largestGroup exist; entries past
// the largest group are granted but not shown.
int shownGroupSize(int count, int largestGroup);

// After stage `from`: the next stage of the difficulty, else stage 1 of the next released chapter, else
// stage 1 of the next difficulty; none when the stage that is tried does not exist.
std::optional<StageRef> nextStage(const StageRef& from, int maxReleasedChapter,
                                  const std::function<bool(const StageRef&)>& exists);

// A three-star clear of the adventure asks for a review, except on the first five stages of the game.
bool asksForReview(GameMode mode, int stars, const StageRef& stage);

} // namespace AdventureRules
