/*
 * Decides stars, rewards, ticket timing, the following stage and the review prompt from the
 * arguments alone, keeping no state. The two reward functions edit the caller's list in place.
 */
#include "screens/AdventureRules.h"

#include <algorithm>

namespace AdventureRules {

// The higher bound is tested first. With a goal of 1000 and a second bound of 600, 1000 gives 3,
// 999 gives 2 and 599 gives 1; the result is never 0.
int starsForScore(int score, int scoreGoal, int scoreStar2) {
    if (score >= scoreGoal) {
        return 3;
    }
    return score >= scoreStar2 ? 2 : 1;
}

void dropEmptyDraws(std::vector<RewardItemInfo>& rewards) {
    std::erase_if(rewards, [](const RewardItemInfo& reward) { return reward.itemIndex < 0; });
}

// Raises an existing ticket entry so that tickets are not listed twice.
void addFirstClearTicket(std::vector<RewardItemInfo>& rewards) {
    auto ticket = std::find_if(rewards.begin(), rewards.end(), [](const RewardItemInfo& reward) {
        return reward.itemIndex == ITEM_INDEX_TICKET;
    });
    if (ticket != rewards.end()) {
        ++ticket->amount;
        return;
    }
    RewardItemInfo extra;
    extra.itemIndex = ITEM_INDEX_TICKET;
    extra.amount = 1;
    rewards.push_back(extra);
}

// 90 of 120 seconds with a base of 50 gives 37.5, cut to 37. Without a time limit the full base is
// paid, which also avoids dividing by zero.
int defeatRewardAmount(float elapsedSeconds, int timeLimitSeconds, int baseAmount) {
    if (timeLimitSeconds <= 0) {
        return baseAmount;
    }
    const float share = elapsedSeconds / static_cast<float>(timeLimitSeconds);
    return static_cast<int>(share * static_cast<float>(baseAmount));
}

// True only on the step from full to below full; further spending must not restart a wait already
// running.
bool startsTicketClock(int ticketsBefore, int ticketsAfter) {
    return ticketsBefore >= TICKETS_FULL && ticketsAfter < TICKETS_FULL;
}

int shownGroupSize(int count, int largestGroup) {
    return std::min(count, largestGroup);
}

// Tries the next stage, then stage 1 of the next released chapter, then stage 1 of the same
// chapter one difficulty higher.
std::optional<StageRef> nextStage(const StageRef& from, int maxReleasedChapter,
                                  const std::function<bool(const StageRef&)>& exists) {
    const StageRef following{from.chapter, from.difficulty, from.stage + 1};
    if (exists(following)) {
        return following;
    }
    if (from.chapter < maxReleasedChapter) {
        const StageRef nextChapter{from.chapter + 1, from.difficulty, 1};
        if (exists(nextChapter)) {
            return nextChapter;
        }
    }
    if (from.difficulty < MAX_DIFFICULTY) {
        const StageRef nextDifficulty{from.chapter, from.difficulty + 1, 1};
        if (exists(nextDifficulty)) {
            return nextDifficulty;
        }
    }
    return std::nullopt;
}

bool asksForReview(GameMode mode, int stars, const StageRef& stage) {
    if (mode != 0 || stars != 3) {
        return false;
    }
    // Stage 5 of chapter 1 on difficulty 0 does not ask; stage 6 does, and so does stage 5 on
    // difficulty 1.
    const bool firstStages =
        stage.chapter == 1 && stage.difficulty == 0 && stage.stage >= 1 && stage.stage <= 5;
    return !firstStages;
}

} // namespace AdventureRules
