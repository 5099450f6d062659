#pragma once

#include "services/review/ReviewTypes.h"

// Told what the player did with the review prompt; rating or declining marks the review as answered
// in the player's record.
class RatingReviewListener : public services::ReviewListener {
public:
    void onDisplayAlert() override;
    void onRemindLater() override;
    void onRate() override;
    void onDeclineToRate() override;
};
