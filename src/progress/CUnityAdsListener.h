#pragma once

#include "services/ads/AdListener.h"
#include "services/ads/AdTypes.h"

#include <string>

// Turns what the video-ad service reports into scene messages for the shop: "UNITY_ADS_STARTED" when
// an ad starts and "UNITY_ADS_FINISHED" (completed or not, with the reason's name) when it ends or
// fails, so that a waiting screen always gets an end.
class CUnityAdsListener : public services::AdListener {
public:
    static const char* const ERROR_NAMES[10];
    static const char* const FINISH_STATE_NAMES[3];
    static const char* const PLACEMENT_STATE_NAMES[5];

    void unityAdsReady(const std::string& placement);
    void unityAdsDidClick(const std::string& placement);
    void unityAdsPlacementStateChanged(const std::string& placement, services::AdPlacementState oldState,
                                       services::AdPlacementState newState);
    void unityAdsDidStart(const std::string& placement);
    void unityAdsDidFinish(const std::string& placement, services::AdFinishState state);
    void unityAdsDidError(int error, const std::string& message);

private:
    void onAdReady(const std::string& placement) override { unityAdsReady(placement); }
    void onAdStart(const std::string& placement) override { unityAdsDidStart(placement); }
    void onAdFinish(const std::string& placement, services::AdFinishState state) override {
        unityAdsDidFinish(placement, state);
    }
    void onAdError(int error, const std::string& message) override { unityAdsDidError(error, message); }
    void onPlacementStateChanged(const std::string& placement, services::AdPlacementState from,
                                 services::AdPlacementState to) override {
        unityAdsPlacementStateChanged(placement, from, to);
    }
};
