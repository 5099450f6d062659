#pragma once

#include <functional>

namespace services {

// The player's answer to the review prompt. The numbers are fixed.
enum class ReviewChoice : int {
    Rate = 0,
    Later = 1,
    Decline = 2,
};

// What the player has answered so far, kept across runs. The numbers are fixed.
enum class ReviewState : int {
    NotAsked = 0,
    Later = 1,
    Rated = 2,
    Declined = 3,
};

// Told what happened with the review prompt. Every call arrives on the main thread.
class ReviewListener {
public:
    virtual ~ReviewListener() = default;
    virtual void onDisplayAlert() {}
    virtual void onRemindLater() {}
    virtual void onRate() {}
    virtual void onDeclineToRate() {}
};

// The game's side that shows the prompt (rate, later, decline). The service calls present on the
// main thread; the presenter calls answered once with the player's choice.
class ReviewPresenter {
public:
    virtual ~ReviewPresenter() = default;
    virtual void presentReviewPrompt(std::function<void(ReviewChoice choice)> answered) = 0;
};

} // namespace services
