#pragma once

#include "services/ads/AdListener.h"
#include "services/ads/AdPresenter.h"
#include "services/ads/AdTypes.h"
#include "services/core/Dispatcher.h"
#include "services/core/FaultInjector.h"

#include <memory>
#include <string>

namespace services {

class Settings;

// The video-ad provider for the one configured placement. After initialize() the placement loads an
// ad (Waiting, then Ready); show() hands it to the presenter, which plays the clip, and reports the
// start and the end to the listener; then the next ad loads. Every report comes on a later frame on
// the main thread, and every show ends in onAdFinish or onAdError, also when nothing can be shown.
// The service has no screen of its own: without a presenter a show ends in VideoPlayerError.
//
// Fault injection, by operation name: "initialize", "load" (an error leaves the placement NoFill
// until the next initialize), "show".
class AdService {
public:
    AdService(Dispatcher& dispatcher, const Settings& settings);
    ~AdService();
    AdService(const AdService&) = delete;
    AdService& operator=(const AdService&) = delete;

    // Starts the provider once; later calls do nothing unless the placement is NoFill or NotAvailable.
    void initialize();

    // The listener and the presenter are not owned; null for none.
    void setListener(AdListener* listener);
    AdListener* listener() const;
    void setPresenter(AdPresenter* presenter);

    // Whether this device can show ads at all.
    bool isSupported() const { return true; }
    bool isReady() const { return placementState() == AdPlacementState::Ready; }
    AdPlacementState placementState() const;
    const std::string& placement() const;

    void show();

    FaultInjector& faults() { return faults_; }

private:
    struct MainSide;

    void load();
    void present();
    void finish(AdPlayback playback, const std::string& message);

    Dispatcher& dispatcher_;
    std::shared_ptr<MainSide> mainSide_;
    FaultInjector faults_;
    // Held only here: functions posted for later frames check it before they touch the service.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
};

} // namespace services
