#include "services/ads/AdService.h"

#include "services/settings/Settings.h"

#include <utility>

namespace services {

// Main thread state, shared with the functions posted for later frames.
struct AdService::Session {
    std::string placement;
    AdPlacementState state = AdPlacementState::NotAvailable;
    bool initialized = false;
    bool showing = false;
    AdListener* listener = nullptr;
    AdPresenter* presenter = nullptr;

    void moveTo(AdPlacementState next) {
        AdPlacementState from = std::exchange(state, next);
        if (from != next && listener) {
            listener->onPlacementStateChanged(placement, from, next);
        }
    }
    void error(int code, const std::string& message) {
        if (listener) {
            listener->onAdError(code, message);
        }
    }
};

AdService::AdService(Dispatcher& dispatcher, const Settings& settings)
    : dispatcher_(dispatcher), session_(std::make_shared<Session>()) {
    session_->placement = settings.adPlacement();
}

AdService::~AdService() {
    session_->listener = nullptr;
    session_->presenter = nullptr;
}

void AdService::setListener(AdListener* listener) {
    session_->listener = listener;
}

AdListener* AdService::listener() const {
    return session_->listener;
}

void AdService::setPresenter(AdPresenter* presenter) {
    session_->presenter = presenter;
}

AdPlacementState AdService::placementState() const {
    return session_->state;
}

const std::string& AdService::placement() const {
    return session_->placement;
}

void AdService::initialize() {
    bool retry =
        session_->state == AdPlacementState::NoFill || session_->state == AdPlacementState::NotAvailable;
    if (session_->initialized && !retry) {
        return;
    }
    Fault fault = faults_.take("initialize");
    postAfterFrames(dispatcher_, fault.delayFrames, [this, alive = std::weak_ptr(lifetime_), fault] {
        if (alive.expired()) {
            return;
        }
        if (fault.errorCode != 0) {
            session_->moveTo(AdPlacementState::NotAvailable);
            session_->error(fault.errorCode, fault.message);
            return;
        }
        session_->initialized = true;
        if (session_->placement.empty()) {
            session_->moveTo(AdPlacementState::Disabled);
            return;
        }
        load();
    });
}

// Loads the next ad: the placement waits one frame (more with a fault), then is ready.
void AdService::load() {
    session_->moveTo(AdPlacementState::Waiting);
    Fault fault = faults_.take("load");
    postAfterFrames(dispatcher_, fault.delayFrames, [session = session_, fault] {
        if (session->state != AdPlacementState::Waiting || session->showing) {
            return;
        }
        if (fault.errorCode != 0) {
            session->moveTo(AdPlacementState::NoFill);
            return;
        }
        session->moveTo(AdPlacementState::Ready);
        if (session->listener) {
            session->listener->onAdReady(session->placement);
        }
    });
}

void AdService::show() {
    Fault fault = faults_.take("show");
    auto session = session_;
    auto refuse = [this, session, delay = fault.delayFrames](int code, std::string message) {
        postAfterFrames(dispatcher_, delay, [session, code, message] { session->error(code, message); });
    };
    if (fault.errorCode != 0) {
        return refuse(fault.errorCode, fault.message);
    }
    if (!session->initialized) {
        return refuse(static_cast<int>(AdError::NotInitialized), "the ad service is not initialised");
    }
    if (session->showing || session->state != AdPlacementState::Ready) {
        return refuse(static_cast<int>(AdError::ShowError), "no ad is ready");
    }
    if (session->presenter == nullptr) {
        return refuse(static_cast<int>(AdError::VideoPlayerError), "no video player");
    }
    session->showing = true;
    session->moveTo(AdPlacementState::Waiting);
    postAfterFrames(dispatcher_, fault.delayFrames, [this, alive = std::weak_ptr(lifetime_)] {
        if (!alive.expired()) {
            present();
        }
    });
}

// The show has started: the presenter plays the clip, and its end is reported on the next frame.
void AdService::present() {
    if (session_->listener) {
        session_->listener->onAdStart(session_->placement);
    }
    if (session_->presenter == nullptr) {
        session_->showing = false;
        session_->error(static_cast<int>(AdError::VideoPlayerError), "no video player");
        return;
    }
    auto once = std::make_shared<bool>(false);
    auto finished = [this, alive = std::weak_ptr(lifetime_), dispatcher = &dispatcher_,
                     once](AdPlayback playback, const std::string& message) {
        if (std::exchange(*once, true)) {
            return;
        }
        dispatcher->post([this, alive, playback, message] {
            if (!alive.expired()) {
                finish(playback, message);
            }
        });
    };
    session_->presenter->presentAd(session_->placement, finished);
}

void AdService::finish(AdPlayback playback, const std::string& message) {
    session_->showing = false;
    if (playback == AdPlayback::Failed) {
        session_->error(static_cast<int>(AdError::VideoPlayerError), message);
    } else if (session_->listener) {
        session_->listener->onAdFinish(session_->placement, playback == AdPlayback::Completed
                                                                ? AdFinishState::Completed
                                                                : AdFinishState::Skipped);
    }
    load();
}

} // namespace services
