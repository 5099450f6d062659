/*
 * Connects the device's review service with the game's prompt, its listener and the review flag in
 * the player's record. The service gets raw pointers to a prompt and a listener that the bridge
 * owns, so the bridge detaches them when it is destroyed. init and setListener may come in either
 * order, as each attaches whatever already exists. Requests check the flag first unless forced,
 * and a rating or a refusal sets it through markReviewAnswered.
 */
#include "progress/RatingReviewBridge.h"

#include "app/CEnv.h"
#include "app/MyApplication.h"
#include "data/ResourceManager.h"
#include "progress/CUserManager.h"
#include "progress/RatingReviewListener.h"
#include "progress/UserDbKeys.h"
#include "services/review/ReviewPrompt.h"
#include "services/review/ReviewService.h"
#include "ui/LayerDebugView.h"

namespace {

LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

} // namespace

// The arguments are evaluated only when a debug view exists, so they must not have side effects
// the game needs.
#define REVIEW_NOTICE(...)                                                                                   \
    do {                                                                                                     \
        if (LayerDebugView* view = debugView()) {                                                            \
            view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_REVIEW, __VA_ARGS__);                    \
        }                                                                                                    \
    } while (0)

RatingReviewBridge::RatingReviewBridge() = default;

// Runs before the members are destroyed; otherwise the service would be left with pointers to a
// deleted listener and prompt.
RatingReviewBridge::~RatingReviewBridge() {
    if (_service != nullptr) {
        _service->setListener(nullptr);
        _service->setPresenter(nullptr);
    }
}

void RatingReviewBridge::init(services::ReviewService* service) {
    _service = service;
    if (_service == nullptr) {
        return;
    }
    if (!_prompt) {
        _prompt = std::make_unique<services::ReviewPrompt>(
            [](const std::string& key) { return ResourceManager::GetUiString(key); });
    }
    _service->setPresenter(_prompt.get());
    // A listener created before the service was known is attached now.
    if (_listener) {
        _service->setListener(_listener.get());
    }
}

RatingReviewListener* RatingReviewBridge::setListener() {
    if (!_listener) {
        _listener = std::make_unique<RatingReviewListener>();
        if (_service != nullptr) {
            _service->setListener(_listener.get());
        }
    }
    return _listener.get();
}

namespace {

// Without a user manager the review counts as unanswered.
bool isReviewAnswered() {
    CUserManager* users = CSingletonBase<CEnv>::getInstance()->getUserManager();
    return users != nullptr && users->getCommonDb().reviewAnswered;
}

} // namespace

void RatingReviewBridge::showReviewRequestPopup(bool force) {
    if (!force && isReviewAnswered()) {
        REVIEW_NOTICE("showReviewRequestPopup: didRating(true)");
        return;
    }
    REVIEW_NOTICE("showReviewRequestPopup(%s)", force ? "true" : "false");
    // force is passed on as well, so it lifts the record check here and also reaches the service.
    if (_service != nullptr) {
        _service->show(force);
    }
}

bool RatingReviewBridge::showReviewPageDirectly() {
    // Marked before the page is opened, so the review counts as answered even when rate() returns
    // false.
    markReviewAnswered();
    REVIEW_NOTICE("showReviewPageDirectly");
    return _service != nullptr && _service->rate();
}

void RatingReviewBridge::markReviewAnswered() {
    CUserManager* users = CSingletonBase<CEnv>::getInstance()->getUserManager();
    // An answer already recorded returns early, which avoids a second save.
    if (users == nullptr || users->getCommonDb().reviewAnswered) {
        return;
    }
    users->getCommonDb().reviewAnswered = true;
    users->setDataToServer(DbKey::COMMON, DbKey::REVIEW_RATING);
}
