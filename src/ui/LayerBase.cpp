/*
 * Builds a layer from its layout file and then routes its clicks, touches, animation ends and
 * back-key messages to virtual methods. createAndInit constructs the object first and calls init
 * afterwards, so the layout path and the timeline, touch and top-bar settings must be in place by
 * then. Clicks arrive through listeners bound by name and pass OnBtnClick, which consults the
 * tutorial state, the slip checker and the touch blockers. Blockers, image buttons, radio groups
 * and node pairs sit in maps keyed by name, so a name has to be registered before it can be used.
 * The running scene is one static pointer shared by all layers, and the popup forwards go through
 * it.
 */
#include "ui/LayerBase.h"

#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CsbLoader.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/TutorialManager.h"
#include "screens/LayerOutCommon.h"
#include "ui/LayerAnimation.h"
#include "ui/LayerCheatAnywhere.h"
#include "ui/LayerCommonPopup.h"
#include "ui/LayerDebugView.h"
#include "ui/LayerManager.h"
#include "ui/LayerTooltip.h"
#include "ui/LayerTouchSlipChecker.h"
#include "ui/UiAssert.h"
#include "ui/UiMenuFourState.h"
#include "ui/UiUtil.h"

#include <algorithm>

namespace {

// The z-order of the slip checker, above the blockers so that it sees every touch first.
constexpr int kSlipCheckerZOrder = 99999999;

// A missing tutorial manager counts as no tutorial running, so clicks, slip checks and the back
// key then work as usual.
bool isTutorialRunning() {
    TutorialManager* tutorials = CSingletonBase<TutorialManager>::getInstance();
    return tutorials != nullptr && tutorials->IsTutorialInProcessing(-1);
}

} // namespace

// Ids come from one counter shared by all layers: the first layer built gets 0, the next 1. An id
// is not handed out again when its layer is destroyed.
LayerBase::LayerBase() : m_UId(_layerIdCounter++) {}

LayerBase::~LayerBase() = default;

// ---- Life cycle -------------------------------------------------------------------------------------

bool LayerBase::init() {
    // A false result from here on makes createAndInit delete the layer and return null, so a
    // half-built layer does not reach the caller.
    if (!engine::Layer::init()) {
        return false;
    }
    m_OutCommonLayer = nullptr;
    m_RootNode = engine::CsbLoader::createNode(m_CsbPath);
    if (m_RootNode == nullptr) {
        // Every screen ships its layout; a missing one means the screen cannot be built at all.
        engine::log("layer layout '%s' could not be loaded: %s", m_CsbPath.c_str(),
                    engine::CsbLoader::getLastError().c_str());
        return false;
    }
    addChild(m_RootNode);
    // The timeline is optional twice over: the layer must ask for it, and the layout must yield
    // one. m_Timeline stays null otherwise, which is why the animation methods test it.
    if (m_HasTimeline) {
        m_Timeline = engine::CsbLoader::createTimeline(m_CsbPath);
        if (m_Timeline != nullptr) {
            // The speed stored in the layout is kept as the base that SetAnimSpeed multiplies and
            // SetAnimSpeedDefault restores.
            m_DefaultTimeSpeed = m_Timeline->getTimeSpeed();
            // The timeline runs as an action of the root node, so it must be attached before any
            // frame can be played.
            m_RootNode->runAction(m_Timeline);
        }
    }
    // Runs after the nodes and the timeline exist, so an override may use both. The top bar is not
    // there yet: m_OutCommonLayer is still null during this call.
    SetupLayoutScene();
    if (IsAddLayerCommon()) {
        m_OutCommonLayer = LayerOutCommon::create();
        if (m_OutCommonLayer != nullptr) {
            m_OutCommonLayer->SetParentLayer(this);
            addChild(m_OutCommonLayer);
        }
    }
    // Comes after the setup and the top bar, so that labels added by either are already below this
    // layer when it is walked.
    UiUtil::autoInstallConstLabel(this);
    // Autoplay is the last step, so end callbacks that SetupLayoutScene registers are in place
    // before frame 0 plays.
    if (m_Timeline != nullptr && m_AutoPlay) {
        m_Timeline->gotoFrameAndPlay(0, m_Loop);
    }
    return true;
}

// Not the engine hook: onEnter, with a small o, registers touch listeners, while this one attaches
// the tooltip layer and shows the top bar. An override that skips the base call loses both.
void LayerBase::OnEnter() {
    SetupTooltips();
    if (m_OutCommonLayer != nullptr) {
        m_OutCommonLayer->SetVisibleBackBtn(GetVisibleBackBtn());
        m_OutCommonLayer->Invalidate();
        m_OutCommonLayer->Show();
    }
}

// Differs from OnEnter in two ways: the top bar is made visible again first, and the tooltip goes
// through the virtual OnResumeTooltip, so a layer can change that part alone.
void LayerBase::OnResume() {
    OnResumeTooltip();
    if (m_OutCommonLayer != nullptr) {
        m_OutCommonLayer->setVisible(true);
        m_OutCommonLayer->SetVisibleBackBtn(GetVisibleBackBtn());
        m_OutCommonLayer->Invalidate();
        m_OutCommonLayer->Show();
    }
}

void LayerBase::OnResumeTooltip() {
    SetupTooltips();
}

void LayerBase::SetupTooltips() {
    // The tooltip layer belongs to the scene, not to this layer, so it has to be pointed here
    // again on each enter or resume. Without a scene there is none and nothing happens.
    if (LayerTooltip* tooltip = GetTooltipLayer()) {
        tooltip->AttachLayer(this);
    }
}

void LayerBase::ProcMenu(const std::string& name) {
    // Takes the same path as a real click, including the filter and any override. The sender is
    // null and the value empty, so overrides of OnBtnClick must cope with both.
    OnBtnClick(nullptr, name, engine::Value());
}

// ---- Layout and animation ---------------------------------------------------------------------------

engine::ActionTimeline* LayerBase::GetActionTimelineByName(const std::string& name) {
    engine::Node* node = getChildByName(name);
    UI_ASSERT(node != nullptr, name.c_str());
    return node != nullptr ? GetActionTimelineByNode(node) : nullptr;
}

engine::ActionTimeline* LayerBase::GetActionTimelineByNode(engine::Node* node) {
    UI_ASSERT(node != nullptr, "node is null");
    if (node == nullptr) {
        return nullptr;
    }
    // An embedded layout runs its timeline as the action that carries the node's own tag.
    return dynamic_cast<engine::ActionTimeline*>(node->getActionByTag(node->getTag()));
}

void LayerBase::Play(bool loop) {
    if (m_Timeline != nullptr) {
        m_Timeline->gotoFrameAndPlay(0, loop);
    }
}

void LayerBase::Play(const std::string& animationName, bool loop) {
    if (m_Timeline != nullptr) {
        m_Timeline->play(animationName, loop);
    }
}

void LayerBase::Play(int startFrame, bool loop) {
    if (m_Timeline != nullptr) {
        m_Timeline->gotoFrameAndPlay(startFrame, loop);
    }
}

void LayerBase::Play(int startFrame, int endFrame, bool loop) {
    if (m_Timeline != nullptr) {
        m_Timeline->gotoFrameAndPlay(startFrame, endFrame, loop);
    }
}

void LayerBase::Stop() {
    if (m_Timeline != nullptr) {
        // Pauses the timeline and leaves it attached to the root node, so a later Play can start
        // it again.
        m_Timeline->pause();
    }
}

void LayerBase::GoEndFrame(int framesBeforeEnd) {
    if (m_Timeline != nullptr) {
        // Plays the last frames once. With an end frame of 60 and framesBeforeEnd of 10 it plays
        // 50 to 60; with 0 it starts and ends on frame 60.
        const int end = m_Timeline->getEndFrame();
        m_Timeline->gotoFrameAndPlay(end - framesBeforeEnd, end, false);
    }
}

void LayerBase::SetAnimSpeed(float factor) {
    if (m_Timeline != nullptr) {
        // The factor applies to the layout's own speed, not to the current one, so repeated calls
        // do not add up. With a layout speed of 0.5, a factor of 2 gives 1.0, and zero or a
        // negative factor counts as 1 and gives 0.5.
        m_Timeline->setTimeSpeed((factor <= 0.0f ? 1.0f : factor) * m_DefaultTimeSpeed);
    }
}

void LayerBase::SetAnimSpeedDefault() {
    if (m_Timeline != nullptr) {
        m_Timeline->setTimeSpeed(m_DefaultTimeSpeed);
    }
}

void LayerBase::SetAnimationEndCallFunc(const std::string& animationName, LayerBase* target,
                                        const std::string& callbackName) {
    // A layer without a timeline passes null here, and the overload below then registers nothing.
    SetAnimationEndCallFunc(m_Timeline, animationName, target, callbackName);
}

void LayerBase::SetAnimationEndCallFunc(engine::ActionTimeline* timeline, const std::string& animationName,
                                        LayerBase* target, const std::string& callbackName) {
    if (timeline == nullptr || target == nullptr) {
        return;
    }
    // Copied into a local string because the callback outlives the arguments. For the animation
    // "open" an empty callbackName reports "open", while "done" reports "done".
    const std::string reported = callbackName.empty() ? animationName : callbackName;
    // The callback holds target as a plain pointer and does not keep it alive, so target must
    // exist for as long as the timeline can still reach this animation's end.
    timeline->setAnimationEndCallFunc(animationName, [target, reported] { target->OnAniEnded(reported); });
}

void LayerBase::AddCsbToNode(const std::string& csbPath, engine::Node* parent) {
    if (parent == nullptr) {
        return;
    }
    // The parent takes the animation over through addChild. No pointer is handed back, so a caller
    // that must control the playback has to create the LayerAnimation itself.
    if (LayerAnimation* animation = LayerAnimation::create(csbPath)) {
        parent->addChild(animation);
    }
}

// ---- Click binding ----------------------------------------------------------------------------------

void LayerBase::SetButtonClickCallback(engine::Node* node, const std::string& callbackName,
                                       const engine::Value& value) {
    // The cast gives null both for a null node and for a node that is not a widget, so one check
    // covers a wrong name and a wrong type.
    auto* widget = dynamic_cast<engine::ui::Widget*>(node);
    UI_ASSERT(widget != nullptr, callbackName.c_str());
    if (widget == nullptr) {
        return;
    }
    // The name and value are copied into the listener, but the layer is held as a plain pointer.
    // The widget should therefore live below this layer and not outlast it.
    widget->addClickEventListener(
        [this, callbackName, value](engine::Ref* sender) { OnBtnClick(sender, callbackName, value); });
}

void LayerBase::SetButtonClickCallback(engine::Node* node, const std::string& callbackName,
                                       const engine::ValueVector& values) {
    // The list is wrapped in a single Value, so OnBtnClick receives one value holding the whole
    // vector, not one call per element.
    SetButtonClickCallback(node, callbackName, engine::Value(values));
}

void LayerBase::SetButtonClickCallback(engine::Node* parent, const std::string& childName,
                                       const std::string& callbackName, const engine::Value& value) {
    // A null parent or an unknown child name becomes a null node here, which the node overload
    // reports and ignores.
    engine::Node* child = parent != nullptr ? parent->getChildByName(childName) : nullptr;
    SetButtonClickCallback(child, callbackName, value);
}

void LayerBase::SetButtonClickCallback(engine::Node* parent, const std::string& childName,
                                       const std::string& callbackName, const engine::ValueVector& values) {
    SetButtonClickCallback(parent, childName, callbackName, engine::Value(values));
}

// ---- Scene forwards ---------------------------------------------------------------------------------

LayerBase* LayerBase::GetMainLayer() {
    return _currentScene->GetMainLayer();
}

void LayerBase::ShowPopup(const std::string& name, int priority) {
    _currentScene->ShowPopup(name, static_cast<LayerZOrderPriority>(priority));
}

void LayerBase::HidePopup(LayerBase* layer, bool resumeBelow) {
    _currentScene->HidePopup(layer, resumeBelow);
}

void LayerBase::HidePopup(const std::string& name, bool resumeBelow) {
    _currentScene->HidePopup(name, resumeBelow);
}

bool LayerBase::HideTopPopup() {
    return _currentScene->HideTopPopup();
}

void LayerBase::HideAllPopup() {
    _currentScene->HideAllPopup();
}

LayerBase* LayerBase::GetTopPopup() {
    return _currentScene->GetTopPopup();
}

LayerBase* LayerBase::GetPopup(const std::string& name) {
    return _currentScene->GetPopup(name);
}

void LayerBase::AddPopup(const std::string& name, LayerBase* layer) {
    _currentScene->AddPopup(name, layer);
}

bool LayerBase::PopupBackEvent() {
    return _currentScene->PopupBackEvent();
}

bool LayerBase::PopupHandleMessage(std::shared_ptr<Messaging::Message> message) {
    return _currentScene->PopupHandleMessage(std::move(message));
}

LayerCommonPopup* LayerBase::GetCommonPopup() {
    return _currentScene->GetCommonPopup();
}

LayerCommonPopupWithAsset* LayerBase::GetCommonPopupWithAsset() {
    return _currentScene->GetCommonPopupWithAsset();
}

void LayerBase::SetVisibleNetworkingLayer(bool visible) {
    _currentScene->SetVisibleNetworkingLayer(visible);
}

void LayerBase::SetLoadingLayerVisible(bool visible) {
    _currentScene->SetLoadingLayerVisible(visible);
}

LayerTooltip* LayerBase::GetTooltipLayer() {
    // Unlike the popup forwards above, this one accepts a missing scene, because SetupTooltips and
    // SetScreenTouchEnabled call it without checking first.
    return _currentScene != nullptr ? _currentScene->GetTooltipLayer() : nullptr;
}

void LayerBase::SendSceneMessage(std::shared_ptr<Messaging::Message> message) {
    // Goes through the application and not through _currentScene, so no scene has to be set on
    // LayerBase for it.
    MyApplication::SendSceneMessage(std::move(message));
}

void LayerBase::SendSceneMessage(Util::String id) {
    MyApplication::SendSceneMessage(std::move(id));
}

void LayerBase::ChangeScene(ENUM_SCENE scene) {
    // Without a running application the request is dropped silently.
    if (MyApplication::ms_pSingleton != nullptr) {
        MyApplication::ms_pSingleton->ChangeState(scene);
    }
}

void LayerBase::ShowCommonNotyPopupByKey(const std::string& titleKey, const std::string& infoKey) {
    // The popup is the same as in ShowCommonNotyPopupByText; only the argument names tell it
    // whether it gets keys or finished text. The map is a local, which is enough because it is
    // read only during the call.
    ArgumentMap args;
    args["title_key"] = Util::Variant(titleKey);
    args["info_key"] = Util::Variant(infoKey);
    LayerManager::getInstance()->Show("LayerSimpleInfoPopup", &args, LAYER_ZORDER_PRIORITY_NORMAL);
}

void LayerBase::ShowCommonNotyPopupByText(const std::string& title, const std::string& info) {
    ArgumentMap args;
    args["title"] = Util::Variant(title);
    args["info"] = Util::Variant(info);
    LayerManager::getInstance()->Show("LayerSimpleInfoPopup", &args, LAYER_ZORDER_PRIORITY_NORMAL);
}

// ---- Top bar ----------------------------------------------------------------------------------------

void LayerBase::SetOutCommonLayerButtonsEnabled(bool back, bool plus0, bool plus1) {
    // Layers that did not ask for the top bar have none, so the call does nothing for them.
    if (m_OutCommonLayer == nullptr) {
        return;
    }
    m_OutCommonLayer->SetBackButtonEnabled(back);
    m_OutCommonLayer->SetPlusButtonEnabled(ASSET_UI_TYPE_GOLD, plus0);
    m_OutCommonLayer->SetPlusButtonEnabled(ASSET_UI_TYPE_TICKET, plus1);
}

void LayerBase::SetOutCommonLayerAssetUiVisible(bool asset0, bool asset1) {
    if (m_OutCommonLayer == nullptr) {
        return;
    }
    m_OutCommonLayer->SetAssetUiVisible(ASSET_UI_TYPE_GOLD, asset0);
    m_OutCommonLayer->SetAssetUiVisible(ASSET_UI_TYPE_TICKET, asset1);
}

// ---- Click filter -----------------------------------------------------------------------------------

bool LayerBase::OnBtnClick(engine::Ref*, const std::string&, const engine::Value&) {
    // The first matching condition supplies the reason, and any reason means the click is
    // swallowed. While a tutorial runs, its own input layer passes the first test and the slip
    // tests too, since IsLastTouchSlipped then reports false, but a visible blocker still stops
    // it.
    const char* reason = nullptr;
    if (!m_IsTutorialInputLayer && isTutorialRunning()) {
        reason = "OnBtnClick return by m_IsTutorialInputLayer";
    } else if (IsLastTouchSlipped(ENUM_SLIP_CHECK_DIRECTION::VERTICAL)) {
        reason = "OnBtnClick return by ENUM_SLIP_CHECK_DIRECTION::VERTICAL";
    } else if (IsLastTouchSlipped(ENUM_SLIP_CHECK_DIRECTION::HORIZON)) {
        reason = "OnBtnClick return by ENUM_SLIP_CHECK_DIRECTION::HORIZON";
    } else if (IsTouchBlocked()) {
        reason = "OnBtnClick return by IsTouchBlocked";
    } else if (MyApplication::ms_pSingleton != nullptr &&
               MyApplication::ms_pSingleton->GetNextSceneType() == ENUM_SCENE_LOADING) {
        // Once the loading scene is due next, clicks are refused so that they cannot start further
        // work on a screen that is about to go.
        reason = "OnBtnClick return by ENUM_SCENE_LOADING";
    }
    if (reason == nullptr) {
        return false;
    }
    // The reason is only a debugging aid: without an application or a debug view the click is
    // still refused, just without a message.
    LayerDebugView* debugView =
        MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView() : nullptr;
    if (debugView != nullptr) {
        debugView->outputDebugString(DEBUG_LOG_INFO, SUB_DEBUG_LOG_OUT_GAME, "%s", reason);
    }
    return true;
}

// ---- Touch blockers ---------------------------------------------------------------------------------

bool LayerBase::IsTouchBlocked(const std::string& name) {
    // An empty name asks whether any blocker is up; a given name asks about that one alone. With
    // "a" hidden and "b" visible, the empty name gives true and "a" gives false. A name that was
    // never used counts as not blocked.
    if (name.empty()) {
        for (const auto& [blockerName, blocker] : m_TouchBlockers) {
            if (blocker->isVisible()) {
                return true;
            }
        }
        return false;
    }
    auto found = m_TouchBlockers.find(name);
    return found != m_TouchBlockers.end() && found->second->isVisible();
}

void LayerBase::SetTouchBlockerVisible(bool visible, const std::string& name) {
    auto found = m_TouchBlockers.find(name);
    // The panel is made on the first use of a name, even when that use hides it, and is then kept
    // and only switched on or off. The map stores a plain pointer; the layer owns the panel as its
    // child.
    if (found == m_TouchBlockers.end()) {
        engine::ui::Layout* blocker = engine::ui::Layout::create();
        blocker->setTouchEnabled(true);
        blocker->setSwallowTouches(true);
        // The panel covers the whole window from its lower left corner, so both the anchor and the
        // position are zero.
        blocker->setContentSize(engine::Director::getInstance()->getWinSize());
        blocker->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
        blocker->setPosition(engine::Vec2(0.0f, 0.0f));
        addChild(blocker, kTouchBlockerZOrder);
        found = m_TouchBlockers.emplace(name, blocker).first;
    }
    found->second->setVisible(visible);
}

void LayerBase::SetScreenTouchEnabled(bool block, int id) {
    // The id becomes part of the blocker's name, so 3 gives "__DEFAULT_3_". Passing true raises
    // the blockers, and lifting them takes a call with false and the same id.
    const std::string name = formatA("__DEFAULT_%d_", id);
    SetTouchBlockerVisible(block, name);
    // The top bar, the tooltip layer and the common popup get blockers of their own, because the
    // panel added above belongs to this layer only.
    if (m_OutCommonLayer != nullptr) {
        m_OutCommonLayer->SetTouchBlockerVisible(block, name);
    }
    if (LayerTooltip* tooltip = GetTooltipLayer()) {
        tooltip->SetTouchBlockerVisible(block, name);
    }
    if (_currentScene != nullptr) {
        if (LayerCommonPopup* popup = _currentScene->GetCommonPopup()) {
            popup->SetTouchBlockerVisible(block, name);
        }
    }
}

void LayerBase::CallFuncAfterDelay(const std::function<void()>& fn, float delaySeconds, bool blockScreen) {
    engine::DelayTime* delay = engine::DelayTime::create(delaySeconds);
    engine::CallFunc* call = engine::CallFunc::create(fn);
    // Without blocking, the delay and the call are all that is needed, and no blocker id is used
    // up.
    if (!blockScreen) {
        runAction(engine::Sequence::create(delay, call));
        return;
    }
    // Each blocking call takes its own id, so overlapping delays do not lift each other's
    // blockers: the first may use 4 and the next 5, and the end of 4 leaves 5 up. The counter is
    // shared by all layers because they also share the tooltip layer and the common popup.
    const int id = _delayBlockerCounter;
    SetScreenTouchEnabled(true, id);
    engine::CallFunc* unblock = engine::CallFunc::create([this, id] { SetScreenTouchEnabled(false, id); });
    ++_delayBlockerCounter;
    // The order matters: the blockers are already up while the delay runs, then fn is called, and
    // only then are they lowered.
    runAction(engine::Sequence::create(delay, call, unblock));
}

// ---- Back key ---------------------------------------------------------------------------------------

bool LayerBase::BackEventCallback() {
    // Any visible blocker on this layer refuses the back key, just as it refuses clicks.
    return !IsTouchBlocked();
}

bool LayerBase::GetBackClicked(engine::EventKeyboard::KeyCode code) {
    if (_currentScene != nullptr && _currentScene->isVisibleNetworkingLayer()) {
        return false;
    }
    if (isTutorialRunning()) {
        return false;
    }
    if (_currentScene != nullptr) {
        LayerCheatAnywhere* cheat = _currentScene->GetCheatAnywhereLayer();
        if (cheat != nullptr && cheat->isCheatLayerVisible()) {
            return false;
        }
    }
    return code == engine::EventKeyboard::KeyCode::KEY_BACK;
}

bool LayerBase::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    // The id check comes first because the static_cast below relies on the message really being a
    // NotifyCommonMessage.
    if (message == nullptr || !message->CheckId(ActionGame::NotifyCommonMessage::Id)) {
        return false;
    }
    const auto& notify = static_cast<const ActionGame::NotifyCommonMessage&>(*message);
    if (!(notify.m_Text == "BACK_BUTTON_CLICK")) {
        return false;
    }
    // PopupBackEvent decides whether the top popup may close. Only then is it hidden and the main
    // layer, if there is one, refreshed. This path uses the scene directly, so a scene must be
    // set.
    if (_currentScene->PopupBackEvent()) {
        _currentScene->HideTopPopup();
        if (LayerBase* mainLayer = _currentScene->GetMainLayer()) {
            mainLayer->Invalidate();
        }
    }
    // The message counts as handled even when no popup was closed.
    return true;
}

// ---- Touch tracking ---------------------------------------------------------------------------------

void LayerBase::onEnter() {
    engine::Layer::onEnter();
    // Read once on entering, so m_UseTouch and m_MultiTouch must be set before the layer joins a
    // running scene; later changes take effect at the next enter.
    if (!m_UseTouch) {
        return;
    }
    // The two modes exclude each other. The multi-touch handlers in the base class are empty, so
    // m_TouchId is followed only in the one-by-one mode.
    if (m_MultiTouch) {
        auto* listener = engine::EventListenerTouchAllAtOnce::create();
        listener->onTouchesBegan = [this](const auto& touches, engine::Event* e) {
            onTouchesBegan(touches, e);
        };
        listener->onTouchesMoved = [this](const auto& touches, engine::Event* e) {
            onTouchesMoved(touches, e);
        };
        listener->onTouchesEnded = [this](const auto& touches, engine::Event* e) {
            onTouchesEnded(touches, e);
        };
        listener->onTouchesCancelled = [this](const auto& touches, engine::Event* e) {
            onTouchesCancelled(touches, e);
        };
        // Kept so that onExit can remove exactly this listener. The layer may enter again later,
        // and a listener left behind would deliver each touch twice.
        m_AllAtOnceListener = listener;
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    } else {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
        listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
        m_OneByOneListener = listener;
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
}

void LayerBase::onExit() {
    if (m_OneByOneListener != nullptr) {
        getEventDispatcher()->removeEventListener(m_OneByOneListener);
        // Cleared after removal so that a second exit does not remove the same listener again.
        m_OneByOneListener = nullptr;
    }
    if (m_AllAtOnceListener != nullptr) {
        getEventDispatcher()->removeEventListener(m_AllAtOnceListener);
        m_AllAtOnceListener = nullptr;
    }
    engine::Layer::onExit();
}

bool LayerBase::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // Only the first finger is followed, and -1 means none. If finger 0 goes down and then finger
    // 1, the id stays 0; lifting 1 changes nothing, and lifting 0 sets it back to -1.
    if (m_TouchId == -1) {
        m_TouchId = touch->getId();
    }
    return true;
}

void LayerBase::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (m_TouchEnabled && touch->getId() == m_TouchId) {
        m_TouchId = -1;
    }
}

void LayerBase::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    if (m_TouchEnabled && touch->getId() == m_TouchId) {
        m_TouchId = -1;
    }
}

// ---- Slip detection ---------------------------------------------------------------------------------

LayerTouchSlipChecker* LayerBase::UseTouchSlipChecker(bool use, ENUM_SLIP_CHECK_DIRECTION direction) {
    if (!use) {
        // Switching off never creates a checker. An existing one stays as a child and is only told
        // to stop for this direction, so the result is null if none was ever made.
        if (m_SlipChecker != nullptr) {
            m_SlipChecker->UseTouchSlipChecker(false, direction);
        }
        return m_SlipChecker;
    }
    // One checker serves both directions and is created on first use.
    if (m_SlipChecker == nullptr) {
        m_SlipChecker = LayerTouchSlipChecker::create();
        if (m_SlipChecker == nullptr) {
            return nullptr;
        }
        addChild(m_SlipChecker, kSlipCheckerZOrder);
    }
    m_SlipChecker->UseTouchSlipChecker(true, direction);
    return m_SlipChecker;
}

bool LayerBase::IsLastTouchSlipped(ENUM_SLIP_CHECK_DIRECTION direction) {
    // During a tutorial a slip is not held against the click, and a layer that never used a
    // checker has nothing to report.
    if (m_SlipChecker == nullptr || isTutorialRunning()) {
        return false;
    }
    return m_SlipChecker->IsLastTouchSlipped(direction);
}

// ---- Image buttons and radio groups -----------------------------------------------------------------

namespace {

std::shared_ptr<UiMenuFourState>
findMenu(const std::map<std::string, std::shared_ptr<UiMenuFourState>>& menus, const std::string& name) {
    auto found = menus.find(name);
    return found != menus.end() ? found->second : nullptr;
}

} // namespace

void LayerBase::AddFourStateMenu(const std::string& name, engine::ui::ImageView* imageView) {
    // A plain image button is a radio button without a group: the empty group name makes
    // AddRadioButton stop before the group part.
    AddRadioButton(std::string(), name, imageView);
}

void LayerBase::AddRadioButton(const std::string& group, const std::string& name,
                               engine::ui::ImageView* imageView) {
    UI_ASSERT(imageView != nullptr, name.c_str());
    if (imageView == nullptr) {
        return;
    }
    const bool registered = m_FourStateMenus.count(name) != 0;
    UI_ASSERT(!registered, "image button registered twice");
    auto menu = std::make_shared<UiMenuFourState>();
    // The table keeps the first button of a name.
    m_FourStateMenus.emplace(name, menu);
    imageView->setTouchEnabled(true);
    menu->Init(this, this, name, imageView, group);
    // The listener captures the name and not the menu, so each touch looks the menu up again in
    // OnMenuTouch.
    imageView->addTouchEventListener(
        [this, name](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
            OnMenuTouch(sender, type, name);
        });
    if (group.empty()) {
        return;
    }
    // The lookup creates an empty entry for a new group, and that null pointer marks its first
    // member. The first button added therefore starts selected, and later ones keep the state that
    // Init gave them. This has to follow Init, since it changes the menu's state.
    auto& members = m_RadioGroups[group];
    if (members == nullptr) {
        members = std::make_shared<std::vector<std::string>>();
        menu->UpdateState(ENUM_MENU_STATE_SELECTED);
    }
    members->push_back(name);
}

namespace {

void dispatchMenuTouch(UiMenuFourState& menu, engine::ui::Widget::TouchEventType type) {
    switch (type) {
    case engine::ui::Widget::TouchEventType::BEGAN:
        menu.ProcTouchBegan();
        break;
    case engine::ui::Widget::TouchEventType::MOVED:
        menu.ProcTouchMoved();
        break;
    case engine::ui::Widget::TouchEventType::ENDED:
        menu.ProcTouchEnded();
        break;
    case engine::ui::Widget::TouchEventType::CANCELED:
        menu.ProcTouchCanceled();
        break;
    }
}

// Operations on a group that was never made report it and do nothing.
const std::vector<std::string>*
findRadioGroup(const std::map<std::string, std::shared_ptr<std::vector<std::string>>>& groups,
               const std::string& group) {
    auto found = groups.find(group);
    UI_ASSERT(found != groups.end(), group.c_str());
    return found != groups.end() ? found->second.get() : nullptr;
}

} // namespace

void LayerBase::OnMenuTouch(engine::Ref*, engine::ui::Widget::TouchEventType type, const std::string& name) {
    // Keep the menu alive while its own handlers run: they may reach back into this layer.
    auto menu = findMenu(m_FourStateMenus, name);
    UI_ASSERT(menu != nullptr, name.c_str());
    if (menu != nullptr) {
        dispatchMenuTouch(*menu, type);
    }
}

void LayerBase::SetRadioButtonTouched(const std::string& group, const std::string& name) {
    const std::vector<std::string>* members = findRadioGroup(m_RadioGroups, group);
    if (members == nullptr) {
        return;
    }
    for (const std::string& member : *members) {
        if (auto menu = findMenu(m_FourStateMenus, member)) {
            // Every member that has a menu is set, including disabled ones. A name outside the
            // group matches none of them, so the whole group ends up normal.
            menu->UpdateState(member == name ? ENUM_MENU_STATE_SELECTED : ENUM_MENU_STATE_NORMAL);
        }
    }
}

void LayerBase::ResetRadioGroup(const std::string& group, const std::string& name) {
    const std::vector<std::string>* members = findRadioGroup(m_RadioGroups, group);
    if (members == nullptr) {
        return;
    }
    UI_ASSERT(!members->empty(), group.c_str());
    if (members->empty()) {
        return;
    }
    // An empty name selects the button that was added first: for a group built as "a", "b", "c"
    // that is "a".
    const std::string& chosen = name.empty() ? members->front() : name;
    const bool isMember = std::find(members->begin(), members->end(), chosen) != members->end();
    UI_ASSERT(isMember, chosen.c_str());
    SetRadioButtonTouched(group, chosen);
}

void LayerBase::SetRadioButtonText(const std::string& name, const std::string& text) {
    auto menu = findMenu(m_FourStateMenus, name);
    UI_ASSERT(menu != nullptr, name.c_str());
    if (menu != nullptr) {
        menu->SetText(text);
    }
}

void LayerBase::ProcRadioButtonState(const std::string& name, const std::string& group) {
    const std::vector<std::string>* members = findRadioGroup(m_RadioGroups, group);
    if (members == nullptr) {
        return;
    }
    for (const std::string& member : *members) {
        // The named button keeps its state; only the others are touched. Disabled ones are passed
        // over, unlike in SetRadioButtonTouched, so they stay disabled.
        if (member == name) {
            continue;
        }
        auto menu = findMenu(m_FourStateMenus, member);
        if (menu != nullptr && menu->GetState() != ENUM_MENU_STATE_DISABLED) {
            menu->UpdateState(ENUM_MENU_STATE_NORMAL);
        }
    }
}

bool LayerBase::IsAnyRadioButtonTouched(const std::string& name, const std::string& group) {
    const std::vector<std::string>* members = findRadioGroup(m_RadioGroups, group);
    if (members == nullptr) {
        return false;
    }
    for (const std::string& member : *members) {
        // The named button itself is left out, so the result tells whether some other member of
        // the group is selected.
        if (member == name) {
            continue;
        }
        auto menu = findMenu(m_FourStateMenus, member);
        if (menu != nullptr && menu->GetState() == ENUM_MENU_STATE_SELECTED) {
            return true;
        }
    }
    return false;
}

// ---- Node pairs -------------------------------------------------------------------------------------

void LayerBase::RegisterTwoNodesForArrangement(const std::string& key, engine::Node* left,
                                               engine::Node* right, bool takeYFromLeft) {
    UI_ASSERT(left != nullptr && right != nullptr, key.c_str());
    if (left == nullptr || right == nullptr) {
        return;
    }
    UI_ASSERT(left->getParent() == right->getParent(), "node pair without a common parent");
    UI_ASSERT(m_NodeArrangements.count(key) == 0, "node pair registered twice");
    UI_ASSERT(left->getAnchorPoint() == engine::Vec2(1.0f, 0.5f), "left node not anchored middle-right");
    UI_ASSERT(right->getAnchorPoint() == engine::Vec2(0.0f, 0.5f), "right node not anchored middle-left");
    const engine::Rect leftBox = left->getBoundingBox();
    const engine::Rect rightBox = right->getBoundingBox();
    auto record = std::make_shared<stNodeArrangementData>();
    record->key = key;
    record->left = left;
    record->right = right;
    // The distance between the right edge of the left node and the left edge of the right node, as
    // laid out. If the left box ends at x 80 and the right one starts at 90, the gap is 10. It
    // must be measured before the anchors change below, because that shifts both boxes.
    record->gap = rightBox.origin.x - (leftBox.origin.x + leftBox.size.width);
    record->takeYFromLeft = takeYFromLeft;
    m_NodeArrangements[key] = record;
    // The anchors swap to the outer edges, which is what ArrangeTwoNodesToCenter positions. The
    // positions are not adjusted here, so both nodes are displaced until that method is called.
    left->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    right->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
}

void LayerBase::ArrangeTwoNodesToCenter(const std::string& key) {
    auto found = m_NodeArrangements.find(key);
    UI_ASSERT(found != m_NodeArrangements.end(), key.c_str());
    if (found == m_NodeArrangements.end()) {
        return;
    }
    const stNodeArrangementData& pair = *found->second;
    engine::Node* parent = pair.left->getParent();
    const float parentWidth = parent != nullptr ? parent->getBoundingBox().size.width : 0.0f;
    const float y = pair.takeYFromLeft ? pair.left->getPositionY() : pair.right->getPositionY();
    // Widths are read on each call, so call this again after a text or image changes size. With
    // widths 30 and 60 and a gap of 10, half is 50; in a parent 200 wide the left node starts at
    // 50 and the right one ends at 150, which leaves 80 to 90 free.
    const float half =
        (pair.left->getBoundingBox().size.width + pair.right->getBoundingBox().size.width + pair.gap) / 2.0f;
    pair.left->setPosition(engine::Vec2(parentWidth / 2.0f - half, y));
    pair.right->setPosition(engine::Vec2(parentWidth / 2.0f + half, y));
}
