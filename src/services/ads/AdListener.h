#pragma once

#include "services/ads/AdTypes.h"

#include <string>

namespace services {

// Told what the ad service does. Every call arrives on the main thread. A show always ends in
// onAdFinish or onAdError.
class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdReady(const std::string& placement) {}
    virtual void onAdStart(const std::string& placement) {}
    virtual void onAdFinish(const std::string& placement, AdFinishState state) {}
    virtual void onAdError(int error, const std::string& message) {}
    virtual void onPlacementStateChanged(const std::string& placement, AdPlacementState from,
                                         AdPlacementState to) {}
};

} // namespace services
