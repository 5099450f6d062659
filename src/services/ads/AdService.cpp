/*
 * Runs the cycle of one ad placement: load, show, play, report, then load again. Slow steps are
 * posted to the dispatcher, and show() goes ahead only from Ready. The state they work on sits in
 * a shared MainSide, which posted functions can hold after the service is gone. Those that call
 * back into the service itself first test a weak pointer to lifetime_.
 */
#include "services/ads/AdService.h"

#include "services/settings/Settings.h"

#include <utility>

namespace services {

// Main thread state, shared with the functions posted for later frames.
struct AdService::MainSide {
    std::string placement;
    AdPlacementState state = AdPlacementState::NotAvailable;
    bool initialized = false;
    // Tells the two meanings of Waiting apart: true while an ad is being shown, false while one is
    // loading.
    bool showing = false;
    AdListener* listener = nullptr;
    AdPresenter* presenter = nullptr;

    // The state is exchanged before the listener is called, so a listener that reads
    // placementState() already sees the new value. Moving to the current state reports nothing, so
    // the load() after a show passes from Waiting to Waiting in silence.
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
    : dispatcher_(dispatcher), mainSide_(std::make_shared<MainSide>()) {
    mainSide_->placement = settings.adPlacement();
}

AdService::~AdService() {
    // A load or a refusal still queued in the dispatcher holds MainSide and may run after this
    // point; with the listener null it reports to nobody.
    mainSide_->listener = nullptr;
    mainSide_->presenter = nullptr;
}

void AdService::setListener(AdListener* listener) {
    mainSide_->listener = listener;
}

AdListener* AdService::listener() const {
    return mainSide_->listener;
}

void AdService::setPresenter(AdPresenter* presenter) {
    mainSide_->presenter = presenter;
}

AdPlacementState AdService::placementState() const {
    return mainSide_->state;
}

const std::string& AdService::placement() const {
    return mainSide_->placement;
}

void AdService::initialize() {
    // NotAvailable is also the starting state, and NoFill lets a caller ask for another load. Once
    // initialised, a placement that is Ready, Waiting or Disabled is left alone.
    bool retry =
        mainSide_->state == AdPlacementState::NoFill || mainSide_->state == AdPlacementState::NotAvailable;
    if (mainSide_->initialized && !retry) {
        return;
    }
    Fault fault = faults_.take("initialize");
    postAfterFrames(dispatcher_, fault.delayFrames, [this, alive = std::weak_ptr(lifetime_), fault] {
        if (alive.expired()) {
            return;
        }
        if (fault.errorCode != 0) {
            // After a failed first start the state is already NotAvailable, so the listener gets
            // the error without a state change.
            mainSide_->moveTo(AdPlacementState::NotAvailable);
            mainSide_->error(fault.errorCode, fault.message);
            return;
        }
        mainSide_->initialized = true;
        if (mainSide_->placement.empty()) {
            mainSide_->moveTo(AdPlacementState::Disabled);
            return;
        }
        load();
    });
}

// Loads the next ad: the placement waits one frame (more with a fault), then is ready.
void AdService::load() {
    mainSide_->moveTo(AdPlacementState::Waiting);
    Fault fault = faults_.take("load");
    postAfterFrames(dispatcher_, fault.delayFrames, [mainSide = mainSide_, fault] {
        // Loads can overlap: of two, the first makes the placement Ready, and a show may then put
        // it back to Waiting before the second arrives. The showing flag keeps that late load from
        // declaring Ready in the middle of the show.
        if (mainSide->state != AdPlacementState::Waiting || mainSide->showing) {
            return;
        }
        if (fault.errorCode != 0) {
            mainSide->moveTo(AdPlacementState::NoFill);
            return;
        }
        mainSide->moveTo(AdPlacementState::Ready);
        if (mainSide->listener) {
            mainSide->listener->onAdReady(mainSide->placement);
        }
    });
}

void AdService::show() {
    Fault fault = faults_.take("show");
    auto mainSide = mainSide_;
    // Reports on a later frame, so the caller of show() never gets onAdError from inside its own
    // call. The posted function holds only MainSide and needs no lifetime check.
    auto refuse = [this, mainSide, delay = fault.delayFrames](int code, const std::string& message) {
        postAfterFrames(dispatcher_, delay, [mainSide, code, message] { mainSide->error(code, message); });
    };
    if (fault.errorCode != 0) {
        return refuse(fault.errorCode, fault.message);
    }
    if (!mainSide->initialized) {
        return refuse(static_cast<int>(AdError::NotInitialized), "the ad service is not initialised");
    }
    if (mainSide->showing || mainSide->state != AdPlacementState::Ready) {
        return refuse(static_cast<int>(AdError::ShowError), "no ad is ready");
    }
    if (mainSide->presenter == nullptr) {
        return refuse(static_cast<int>(AdError::VideoPlayerError), "no video player");
    }
    mainSide->showing = true;
    mainSide->moveTo(AdPlacementState::Waiting);
    postAfterFrames(dispatcher_, fault.delayFrames, [this, alive = std::weak_ptr(lifetime_)] {
        if (!alive.expired()) {
            present();
        }
    });
}

// The show has started: the presenter plays the clip, and its end is reported on the next frame.
void AdService::present() {
    if (mainSide_->listener) {
        mainSide_->listener->onAdStart(mainSide_->placement);
    }
    // Checked again because the presenter can be removed after show() accepted, either during the
    // wait or by the listener inside onAdStart.
    if (mainSide_->presenter == nullptr) {
        mainSide_->showing = false;
        mainSide_->error(static_cast<int>(AdError::VideoPlayerError), "no video player");
        return;
    }
    // Shared by all copies of the callback, so a second call through any copy is ignored and one
    // show cannot end twice.
    auto once = std::make_shared<bool>(false);
    auto finished = [this, alive = std::weak_ptr(lifetime_), dispatcher = &dispatcher_,
                     once](AdPlayback playback, const std::string& message) {
        if (std::exchange(*once, true)) {
            return;
        }
        // Posting keeps finish() out of presentAd(), even when the presenter calls back before it
        // returns.
        dispatcher->post([this, alive, playback, message] {
            if (!alive.expired()) {
                finish(playback, message);
            }
        });
    };
    mainSide_->presenter->presentAd(mainSide_->placement, finished);
}

void AdService::finish(AdPlayback playback, const std::string& message) {
    mainSide_->showing = false;
    if (playback == AdPlayback::Failed) {
        mainSide_->error(static_cast<int>(AdError::VideoPlayerError), message);
    } else if (mainSide_->listener) {
        // Mapped by name because the numbers differ: Completed is 0 in AdPlayback but 2 in
        // AdFinishState, where a cast of Failed (2) would read as Completed.
        mainSide_->listener->onAdFinish(mainSide_->placement, playback == AdPlayback::Completed
                                                                  ? AdFinishState::Completed
                                                                  : AdFinishState::Skipped);
    }
    load();
}

} // namespace services
