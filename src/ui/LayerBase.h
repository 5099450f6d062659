#pragma once

#include "app/AppTypes.h"
#include "engine/base/Value.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/Widget.h"
#include "framework/util/String.h"
#include "framework/util/Variant.h"
#include "ui/UiTypes.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class ActionTimeline;
class Event;
class EventListenerTouchAllAtOnce;
class EventListenerTouchOneByOne;
class Node;
class Ref;
class Touch;
namespace ui {
class ImageView;
class Layout;
} // namespace ui
} // namespace engine
namespace Messaging {
class Message;
}

class LayerCommonPopup;
class LayerCommonPopupWithAsset;
class LayerOutCommon;
class LayerTooltip;
class LayerTouchSlipChecker;
class SceneBase;
class UiMenuFourState;

// The base of every screen layer and popup. A layer shows one layout file, optionally drives its
// timeline, adds the out-game top bar on request and localises its labels; it turns clicks,
// animation ends and scene messages into calls of its virtual operations, filters clicks while a
// tutorial runs or a touch blocker is up, and reaches the running scene's popups and common layers
// through the scene it is told about. It also keeps the layer's image buttons with their radio groups
// and the node pairs that it centres.
class LayerBase : public engine::Layer {
public:
    // Named arguments handed to a layer that is shown.
    using ArgumentMap = std::map<std::string, Util::Variant>;

    // A left and a right node (an icon and its amount, say) kept centred in their parent.
    struct stNodeArrangementData {
        std::string key;
        engine::Node* left = nullptr;
        engine::Node* right = nullptr;
        float gap = 0.0f;
        bool takeYFromLeft = false;
    };

    // The local z-order of touch blockers, above every layout node.
    static constexpr int kTouchBlockerZOrder = 10000000;

    ~LayerBase() override;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch*, engine::Event*) {}
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesBegan(const std::vector<engine::Touch*>&, engine::Event*) {}
    virtual void onTouchesMoved(const std::vector<engine::Touch*>&, engine::Event*) {}
    virtual void onTouchesEnded(const std::vector<engine::Touch*>&, engine::Event*) {}
    virtual void onTouchesCancelled(const std::vector<engine::Touch*>&, engine::Event*) {}
    // Key hooks for the layers that listen to the keyboard; they register their own listener.
    virtual void onKeyPressed(engine::EventKeyboard::KeyCode, engine::Event*) {}
    virtual void onKeyReleased(engine::EventKeyboard::KeyCode, engine::Event*) {}

    // Layers look up their nodes and bind their callbacks here, after the layout is loaded.
    virtual void SetupLayoutScene() {}
    virtual void InvalidateCharInfo() {}
    virtual void InvalidateItemInfo() {}
    virtual void InvalidateCommonInfo() {}
    // Refresh hook, called when the layer becomes top again or after the back button.
    virtual void Invalidate() {}
    // The arguments given to LayerManager::Show, possibly null; the map is only read during the call.
    virtual void SetData(ArgumentMap*) {}
    // The click filter: true means the click must be ignored. Overrides call it first.
    virtual bool OnBtnClick(engine::Ref* sender, const std::string& callbackName, const engine::Value& value);
    virtual void OnCheckBoxClick(engine::Ref*, engine::ui::CheckBox::EventType, const std::string&) {}
    virtual void OnAniEnded(const std::string&) {}
    virtual void setTouchEnabled(bool enabled) { m_TouchEnabled = enabled; }
    // Handles the back-button message; false for every other message.
    virtual bool HandleMessage(std::shared_ptr<Messaging::Message> message);
    virtual void OnNotifyGameServerStub(const Util::String&) {}
    virtual void OnSceneMessage(const Util::String&) {}
    virtual void OnResume();
    virtual void OnResumeTooltip();
    virtual void OnEnter();
    virtual void OnHide() {}
    virtual bool IsBackKeyResponse() { return true; }
    virtual bool BackEventCallback();
    virtual bool IsOnResumeCallHide() { return true; }
    virtual bool IsChatLayer() { return false; }
    virtual bool IsAddLayerCommon() { return false; }
    virtual bool GetVisibleBackBtn() { return true; }
    virtual bool IsBackLayerHide() { return false; }
    virtual void OnMenuPressBegan(const std::string&) {}
    virtual void OnMenuPressEnded(const std::string&) {}
    virtual void ProcMenu(const std::string& name);

    // Layout and animation; the timeline operations do nothing on a layer without a timeline.
    engine::Node* GetRootNode() const { return m_RootNode; }
    engine::ActionTimeline* GetActionTimeline() const { return m_Timeline; }
    const std::string& GetLayoutLayerName() const { return m_CsbPath; }
    engine::ActionTimeline* GetActionTimelineByName(const std::string& name);
    static engine::ActionTimeline* GetActionTimelineByNode(engine::Node* node);
    void Play(bool loop);
    void Play(const std::string& animationName, bool loop);
    void Play(int startFrame, bool loop);
    void Play(int startFrame, int endFrame, bool loop);
    void Stop();
    void GoEndFrame(int framesBeforeEnd);
    void SetAnimSpeed(float factor);
    void SetAnimSpeedDefault();
    // The end of the animation calls target's OnAniEnded with callbackName, or with the animation's
    // name when callbackName is empty.
    void SetAnimationEndCallFunc(const std::string& animationName, LayerBase* target,
                                 const std::string& callbackName);
    void SetAnimationEndCallFunc(engine::ActionTimeline* timeline, const std::string& animationName,
                                 LayerBase* target, const std::string& callbackName);

    // Clicks of a widget become OnBtnClick(sender, callbackName, value) of this layer.
    void SetButtonClickCallback(engine::Node* node, const std::string& callbackName,
                                const engine::Value& value);
    void SetButtonClickCallback(engine::Node* node, const std::string& callbackName,
                                const engine::ValueVector& values);
    void SetButtonClickCallback(engine::Node* parent, const std::string& childName,
                                const std::string& callbackName, const engine::Value& value);
    void SetButtonClickCallback(engine::Node* parent, const std::string& childName,
                                const std::string& callbackName, const engine::ValueVector& values);

    void SetLayerName(const std::string& name) { m_LayerName = name; }
    const std::string& GetLayerName() const { return m_LayerName; }
    int GetUId() const { return m_UId; }
    void SetBaseLayer() { m_IsBaseLayer = true; }
    void SetSkipNextResume(bool skip) { m_SkipNextResume = skip; }
    bool GetSkipNextResume() const { return m_SkipNextResume; }

    // The running scene; the forwards below require it to be set.
    static void SetScene(SceneBase* scene) { _currentScene = scene; }
    static void UnsetScene() { _currentScene = nullptr; }
    static LayerBase* GetMainLayer();
    static void ShowPopup(const std::string& name, int priority);
    static void HidePopup(LayerBase* layer, bool resumeBelow);
    static void HidePopup(const std::string& name, bool resumeBelow);
    static bool HideTopPopup();
    static void HideAllPopup();
    static LayerBase* GetTopPopup();
    static LayerBase* GetPopup(const std::string& name);
    static void AddPopup(const std::string& name, LayerBase* layer);
    static bool PopupBackEvent();
    static bool PopupHandleMessage(std::shared_ptr<Messaging::Message> message);
    static LayerCommonPopup* GetCommonPopup();
    static LayerCommonPopupWithAsset* GetCommonPopupWithAsset();
    static void SetVisibleNetworkingLayer(bool visible);
    static void SetLoadingLayerVisible(bool visible);
    // Null while no scene is set.
    static LayerTooltip* GetTooltipLayer();
    static void SendSceneMessage(std::shared_ptr<Messaging::Message> message);
    static void SendSceneMessage(Util::String id);
    static void ChangeScene(ENUM_SCENE scene);
    static void ShowCommonNotyPopupByKey(const std::string& titleKey, const std::string& infoKey);
    static void ShowCommonNotyPopupByText(const std::string& title, const std::string& info);
    // Plays a layout file as an animated child of parent.
    static void AddCsbToNode(const std::string& csbPath, engine::Node* parent);

    LayerOutCommon* GetOutCommonLayer() const { return m_OutCommonLayer; }
    void SetOutCommonLayerButtonsEnabled(bool back, bool plus0, bool plus1);
    void SetOutCommonLayerAssetUiVisible(bool asset0, bool asset1);
    void SetupTooltips();

    // Touch blockers: named full-window panels that swallow touches while they are visible.
    bool IsTouchBlocked(const std::string& name = std::string());
    void SetTouchBlockerVisible(bool visible, const std::string& name);
    // The numbered blocker on this layer, its top bar, the tooltip layer and the common popup.
    void SetScreenTouchEnabled(bool block, int id);
    // Runs fn after the delay as an action of this layer; blockScreen keeps the screen blocked until
    // fn has returned.
    void CallFuncAfterDelay(const std::function<void()>& fn, float delaySeconds, bool blockScreen);
    // True for the back key unless the waiting overlay, a tutorial or the cheat console holds it.
    bool GetBackClicked(engine::EventKeyboard::KeyCode code);
    LayerTouchSlipChecker* UseTouchSlipChecker(bool use, ENUM_SLIP_CHECK_DIRECTION direction);
    bool IsLastTouchSlipped(ENUM_SLIP_CHECK_DIRECTION direction);

    // Image buttons, radio groups and node pairs.
    void AddFourStateMenu(const std::string& name, engine::ui::ImageView* imageView);
    void AddRadioButton(const std::string& group, const std::string& name, engine::ui::ImageView* imageView);
    void SetRadioButtonTouched(const std::string& group, const std::string& name);
    void ResetRadioGroup(const std::string& group, const std::string& name);
    void SetRadioButtonText(const std::string& name, const std::string& text);
    void ProcRadioButtonState(const std::string& name, const std::string& group);
    bool IsAnyRadioButtonTouched(const std::string& name, const std::string& group);
    void OnMenuTouch(engine::Ref* sender, engine::ui::Widget::TouchEventType type, const std::string& name);
    void RegisterTwoNodesForArrangement(const std::string& key, engine::Node* left, engine::Node* right,
                                        bool takeYFromLeft);
    void ArrangeTwoNodesToCenter(const std::string& key);

    static inline SceneBase* _currentScene = nullptr;
    static inline int _layerIdCounter = 0;
    static inline int _delayBlockerCounter = 0;

protected:
    LayerBase();

    // The create pattern of every concrete layer: allocate, construct, init, autorelease; null on
    // failure.
    template <class T, class... Args> static T* createAndInit(Args&&... args) {
        T* layer = new (std::nothrow) T(std::forward<Args>(args)...);
        if (layer != nullptr && layer->init()) {
            layer->autorelease();
            return layer;
        }
        delete layer;
        return nullptr;
    }

    std::string m_CsbPath;
    std::string m_LayerName;
    int32_t m_UId = 0;
    engine::ActionTimeline* m_Timeline = nullptr;
    bool m_HasTimeline = false;
    bool m_AutoPlay = false;
    bool m_Loop = true;
    bool m_IsTutorialInputLayer = false;
    engine::Node* m_RootNode = nullptr;
    float m_DefaultTimeSpeed = 1.0f;
    bool m_SkipNextResume = false;
    std::map<std::string, engine::ui::Layout*> m_TouchBlockers;
    LayerOutCommon* m_OutCommonLayer = nullptr;
    std::map<std::string, std::shared_ptr<UiMenuFourState>> m_FourStateMenus;
    std::map<std::string, std::shared_ptr<std::vector<std::string>>> m_RadioGroups;
    std::map<std::string, std::shared_ptr<stNodeArrangementData>> m_NodeArrangements;
    bool m_IsBaseLayer = false;
    engine::EventListenerTouchOneByOne* m_OneByOneListener = nullptr;
    engine::EventListenerTouchAllAtOnce* m_AllAtOnceListener = nullptr;
    bool m_UseTouch = false;
    bool m_MultiTouch = false;
    int32_t m_TouchId = -1;
    bool m_TouchEnabled = true;
    LayerTouchSlipChecker* m_SlipChecker = nullptr;
};
