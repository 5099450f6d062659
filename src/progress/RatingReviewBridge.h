#pragma once

#include "app/CSingletonBase.h"

#include <memory>

namespace services {
class ReviewPrompt;
class ReviewService;
} // namespace services

class RatingReviewListener;

// The game's side of the store-review prompt: it asks for the prompt after a clear unless the player
// has answered it, opens the store's rating page from the settings, and keeps the answer in the
// player's record.
class RatingReviewBridge : public CSingletonBase<RatingReviewBridge> {
public:
    RatingReviewBridge();
    ~RatingReviewBridge();

    // The service of the device, handed over at launch; not owned.
    void init(services::ReviewService* service);
    RatingReviewListener* setListener();
    void showReviewRequestPopup(bool force);
    // False when the rating page could not be opened (no store address set, or no service).
    bool showReviewPageDirectly();
    // Sets the record's review flag and saves it, once.
    static void markReviewAnswered();

private:
    services::ReviewService* _service = nullptr;
    std::unique_ptr<RatingReviewListener> _listener;
    // The prompt the service shows.
    std::unique_ptr<services::ReviewPrompt> _prompt;
};
