#pragma once

#include "app/CSingletonBase.h"
#include "services/ads/AdTypes.h"

#include <memory>

namespace services {
class AdClipPlayer;
class AdService;
} // namespace services

class CUnityAdsListener;

// The game's side of the video-ad service, for the shop's ad offer: it starts the service, owns the
// listener that turns ad events into scene messages, and asks whether an ad can be shown and shows it.
// The placement is the one of the services' settings.
class UnityAdsBridge : public CSingletonBase<UnityAdsBridge> {
public:
    UnityAdsBridge();
    ~UnityAdsBridge();

    // The service of the device, handed over at launch; not owned.
    void init(services::AdService* service);
    CUnityAdsListener* setListener();
    CUnityAdsListener* getListener() const;
    void removeListener();
    bool isSupported() const;
    bool isReady() const;
    void show();
    services::AdPlacementState getPlacementState() const;

private:
    services::AdService* _service = nullptr;
    std::unique_ptr<CUnityAdsListener> _listener;
    // Plays the clip of a shown ad.
    std::unique_ptr<services::AdClipPlayer> _player;
};
