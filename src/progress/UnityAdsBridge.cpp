/*
 * Connects the ad service handed in by init with a clip player and a listener that live here. The
 * service holds plain pointers to both, so they are registered after they are built and withdrawn
 * before they are destroyed. The listener and the service may arrive in either order. While there
 * is no service, the queries answer false, null or NotAvailable.
 */
#include "progress/UnityAdsBridge.h"

#include "app/MyApplication.h"
#include "data/ResourceManager.h"
#include "progress/CUnityAdsListener.h"
#include "services/ads/AdClipPlayer.h"
#include "services/ads/AdService.h"
#include "ui/LayerDebugView.h"

namespace {

LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

} // namespace

UnityAdsBridge::UnityAdsBridge() = default;

// The service outlives this object and would keep pointers to the destroyed player and listener,
// so both are cleared first.
UnityAdsBridge::~UnityAdsBridge() {
    if (_service != nullptr) {
        _service->setListener(nullptr);
        _service->setPresenter(nullptr);
    }
}

// The player is built once and kept if init runs again. Presenter and listener are set before
// initialize, so events raised during start-up already find them.
void UnityAdsBridge::init(services::AdService* service) {
    _service = service;
    if (_service == nullptr) {
        return;
    }
    if (!_player) {
        _player = std::make_unique<services::AdClipPlayer>(
            [](const std::string& key) { return ResourceManager::GetUiString(key); });
    }
    _service->setPresenter(_player.get());
    if (_listener) {
        _service->setListener(_listener.get());
    }
    _service->initialize();
}

// Creates the listener on the first call and returns the same one afterwards. Before init it is
// only stored here, and init registers it.
CUnityAdsListener* UnityAdsBridge::setListener() {
    if (!_listener) {
        _listener = std::make_unique<CUnityAdsListener>();
        if (_service != nullptr) {
            _service->setListener(_listener.get());
        }
    }
    return _listener.get();
}

// Asks the service rather than _listener, so the result is null before init, or when the
// registered listener is of another type.
CUnityAdsListener* UnityAdsBridge::getListener() const {
    return _service != nullptr ? dynamic_cast<CUnityAdsListener*>(_service->listener()) : nullptr;
}

// Detaches only the listener owned here; one that somebody else registered stays. Pointers from
// setListener are invalid afterwards.
void UnityAdsBridge::removeListener() {
    if (_service != nullptr && _service->listener() == _listener.get()) {
        _service->setListener(nullptr);
    }
    _listener.reset();
}

bool UnityAdsBridge::isSupported() const {
    const bool supported = _service != nullptr && _service->isSupported();
    if (LayerDebugView* view = debugView()) {
        view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_UNITY_ADS, "isSupported %s",
                                supported ? "true" : "false");
    }
    return supported;
}

bool UnityAdsBridge::isReady() const {
    const bool ready = _service != nullptr && _service->isReady();
    if (LayerDebugView* view = debugView()) {
        view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_UNITY_ADS, "isReady %s",
                                ready ? "true" : "false");
    }
    return ready;
}

void UnityAdsBridge::show() {
    if (_service != nullptr) {
        _service->show();
        return;
    }
    // The screen that asked waits for an end, which it must get even without a service.
    if (_listener) {
        _listener->unityAdsDidError(static_cast<int>(services::AdError::NotInitialized), "no ad service");
    }
}

services::AdPlacementState UnityAdsBridge::getPlacementState() const {
    return _service != nullptr ? _service->placementState() : services::AdPlacementState::NotAvailable;
}
