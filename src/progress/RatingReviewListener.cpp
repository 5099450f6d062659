/*
 * Receives the review prompt's outcomes and writes each one to the debug log. Rating and declining
 * also set the record's review flag through the static method of RatingReviewBridge.
 */
#include "progress/RatingReviewListener.h"

#include "app/MyApplication.h"
#include "progress/RatingReviewBridge.h"
#include "ui/LayerDebugView.h"

namespace {

void notice(const char* name) {
    LayerDebugView* view =
        MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView() : nullptr;
    if (view != nullptr) {
        view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_REVIEW, "%s", name);
    }
}

} // namespace

void RatingReviewListener::onDisplayAlert() {
    notice("onDisplayAlert");
}

// Leaves the flag unset, so later requests can still show the prompt.
void RatingReviewListener::onRemindLater() {
    notice("onRemindLater");
}

void RatingReviewListener::onRate() {
    RatingReviewBridge::markReviewAnswered();
    notice("onRate");
}

void RatingReviewListener::onDeclineToRate() {
    RatingReviewBridge::markReviewAnswered();
    notice("onDeclineToRate");
}
