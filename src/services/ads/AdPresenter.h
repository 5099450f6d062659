#pragma once

#include "services/ads/AdTypes.h"

#include <functional>
#include <string>

namespace services {

// The game's side that plays an ad clip. The ad service calls present on the main thread; the
// presenter plays the clip for the placement and calls finished once with what happened (a message
// for a failure).
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void presentAd(const std::string& placement,
                           std::function<void(AdPlayback playback, const std::string& message)> finished) = 0;
};

} // namespace services
