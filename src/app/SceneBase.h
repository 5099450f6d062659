#pragma once

#include "app/AppTypes.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Scene.h"
#include "framework/util/String.h"

#include <list>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Event;
class Ref;
} // namespace engine
namespace Messaging {
class Message;
}

class LayerBase;
class LayerBaseGpgService;
class LayerCheatAnywhere;
class LayerCommonPopup;
class LayerCommonPopupWithAsset;
class LayerDebugView;
class LayerLoading;
class LayerTooltip;
class LayerWaitingNetworkResponse;

// The base of the five scenes. A scene owns its main layer (the screen), the common layers that every
// scene shows (common popup, tooltip, loading, waiting-for-network and, for master accounts, the cheat
// console), a registry of popup layers by name and the stack of shown popups grouped by priority. It
// receives every scene message and passes it to itself, the tutorial engine and its main layer, and
// once a second refreshes the ticket counters of the popups that show the out-game top bar.
class SceneBase : public engine::Scene {
public:
    // The name under which every scene registers its common popup.
    static constexpr const char* kCommonPopupName = "LayerCommonPopup";

    using PopupList = std::list<LayerBase*>;

    ~SceneBase() override;

    virtual void OnBeginInitSene() {}
    virtual void OnEndInitScene() {}
    virtual void OnSceneMessage(Util::String message) {}
    virtual void OnLoad() {}
    virtual void CleanScene();
    virtual LayerBase* GetMainLayer() { return m_MainLayer; }
    virtual void SetVisibleNetworkingLayer(bool visible);
    virtual void SetLoadingLayerVisible(bool visible);
    virtual bool isVisibleNetworkingLayer();
    virtual void HandleMessage(std::shared_ptr<Messaging::Message> message);
    virtual void onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event* event);
    virtual void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) {}
    virtual void OnHidePopUp() {}
    // The subclass creates, stores and names its main layer.
    virtual void InitBaseLayer() = 0;
    virtual void OnTransitionEnd();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float dt) override;

    void InitScene(bool unused);
    void LoadCommonLayer();

    // Delivery of one drained scene message: the scene, the tutorial engine, then the main layer.
    void PostMessage(std::shared_ptr<Messaging::Message> message);
    // Offers a message to the shown popups; true when one of them took it.
    bool PopupHandleMessage(std::shared_ptr<Messaging::Message> message);

    void AddPopup(const std::string& name, LayerBase* layer);
    LayerBase* GetPopup(const std::string& name);
    LayerCommonPopup* GetCommonPopup();
    LayerCommonPopupWithAsset* GetCommonPopupWithAsset() { return nullptr; }
    void ShowPopup(const std::string& name, LayerZOrderPriority priority);
    // The newest popup of the highest group, or null.
    LayerBase* GetTopPopup();
    // Closes the top popup for the back key.
    bool HideTopPopup();
    // A popup closing itself: ordinary popups pass true at the end of their closing animation, the
    // common popups false; the flag decides how the layer below is restored.
    void HidePopup(const std::string& name, bool resumeBelow);
    void HidePopup(LayerBase* layer, bool resumeBelow);
    void HideAllPopup();
    bool PopupBackEvent();
    void UpdateAllAssetLayers();
    void updateTicketCountForAllAssetLayers(float dt);

    LayerTooltip* GetTooltipLayer() { return m_TooltipLayer; }
    LayerCheatAnywhere* GetCheatAnywhereLayer() { return m_CheatAnywhereLayer; }
    // The main layer as a Play Games layer; a scene without one stops the game.
    LayerBaseGpgService* getGpgLayer();

    void OnNetworkErrorCallback(engine::Ref* sender);
    void AttachCommonLayers();
    void DetachCommonLayers();

    ENUM_SCENE GetSceneType() const { return m_SceneType; }
    void SetSceneType(ENUM_SCENE type) { m_SceneType = type; }

protected:
    SceneBase();

    LayerBase* m_MainLayer = nullptr;
    LayerBaseGpgService* m_GpgLayer = nullptr;
    // Groups exist only while they hold a popup; each list runs from oldest to newest.
    std::map<LayerZOrderPriority, std::shared_ptr<PopupList>> m_PopupStack;
    // The scene holds one reference on each registered layer.
    std::map<std::string, LayerBase*> m_PopupRegistry;
    LayerLoading* m_LoadingLayer = nullptr;
    LayerWaitingNetworkResponse* m_WaitingNetworkLayer = nullptr;
    LayerTooltip* m_TooltipLayer = nullptr;
    LayerCheatAnywhere* m_CheatAnywhereLayer = nullptr;
    LayerDebugView* m_LayerDebugView = nullptr;
    bool m_ListenKeyPressed = false;
    bool m_ListenKeyReleased = false;
    ENUM_SCENE m_SceneType = ENUM_SCENE_NONE;

private:
    // The key of the once-a-second ticket refresh, unique to this scene.
    std::string tickerKey() const;
    // Takes the layer out of its group (dropping a group left empty); false when it was not shown.
    bool removeFromStack(LayerBase* layer);
    bool isShown(LayerBase* layer) const;
    void renumberPopups();
    int shownPopupCount() const;
    void resumeMainLayer();
};
