/*
 * Gives a scene its main layer, the helper layers above it and its named popups. Entering builds
 * the main layer first, because the helpers become its children; leaving stops the ticket timer,
 * detaches the debug view and releases the popups. AddPopup must register a popup before ShowPopup
 * can find it by name. The registry owns a reference to each popup, while the stack holds bare
 * pointers to the shown ones, grouped by priority. Walks that call into popups use retained
 * snapshots, since those calls may change the registry or the stack.
 */
#include "app/SceneBase.h"

#include "app/BgmManager.h"
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/UtilManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/layout/CsbLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "progress/FirebaseDbManager.h"
#include "progress/LayerBaseGpgService.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "screens/LayerLoading.h"
#include "screens/LayerOutCommon.h"
#include "ui/LayerBase.h"
#include "ui/LayerCheatAnywhere.h"
#include "ui/LayerCommonPopup.h"
#include "ui/LayerDebugView.h"
#include "ui/LayerTooltip.h"
#include "ui/LayerWaitingNetworkResponse.h"

#include <cstdio>
#include <vector>

namespace {

// Fixed z-orders of the common layers inside the main layer.
constexpr int kCommonPopupZ = 2;
constexpr int kTooltipZ = 3;
constexpr int kLoadingZ = 4;
constexpr int kWaitingNetworkZ = 5;
constexpr int kCheatZ = 6;

bool isMasterAccount() {
    CUserManager* user = CSingletonBase<CEnv>::getInstance()->getUserManager();
    return user != nullptr && user->isMasterAccount();
}

bool isCommonMessage(const std::shared_ptr<Messaging::Message>& message, const char* text) {
    // The id test has to come before the static_cast below, which does not check the type itself.
    if (!message || !message->CheckId(ActionGame::NotifyCommonMessage::Id)) {
        return false;
    }
    return static_cast<ActionGame::NotifyCommonMessage*>(message.get())->m_Text == text;
}

// Holds a reference on each layer for the length of a walk, so that a handler that closes or replaces a
// popup during the walk cannot free a layer that the walk still has to visit.
class RetainedLayers {
public:
    // The range must hold no null pointers, as each entry is retained without a test.
    template <typename Range> explicit RetainedLayers(const Range& layers) {
        for (LayerBase* layer : layers) {
            layer->retain();
            m_Layers.push_back(layer);
        }
    }
    ~RetainedLayers() {
        for (LayerBase* layer : m_Layers) {
            layer->release();
        }
    }
    // A copy would release the same layers a second time when it is destroyed.
    RetainedLayers(const RetainedLayers&) = delete;
    RetainedLayers& operator=(const RetainedLayers&) = delete;
    const std::vector<LayerBase*>& layers() const { return m_Layers; }

private:
    std::vector<LayerBase*> m_Layers;
};

} // namespace

SceneBase::SceneBase() = default;

SceneBase::~SceneBase() {
    // Frames go first, so that the pictures only they held can go with the unused textures.
    engine::SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

std::string SceneBase::tickerKey() const {
    char key[48];
    // Built from the object's address, so onExit arrives at the same key that onEnter scheduled
    // under. The cast keeps the low 32 bits: 0x7f0012345678 gives update_ticket_12345678, 22
    // characters, well within the buffer.
    std::snprintf(key, sizeof key, "update_ticket_%x",
                  static_cast<unsigned>(reinterpret_cast<uintptr_t>(this)));
    return key;
}

void SceneBase::onEnter() {
    engine::Scene::onEnter();
    // Has to run before LoadCommonLayer, which returns at once when there is no main layer to add
    // to. The key flags are read after it too, so a scene can still set them in its init hooks.
    InitScene(false);
    if (m_ListenKeyPressed || m_ListenKeyReleased) {
        engine::EventListenerKeyboard* listener = engine::EventListenerKeyboard::create();
        if (m_ListenKeyPressed) {
            listener->onKeyPressed = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
                onKeyPressed(code, event);
            };
        }
        if (m_ListenKeyReleased) {
            listener->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
                onKeyReleased(code, event);
            };
        }
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }
    LoadCommonLayer();
    schedule([this](float dt) { updateTicketCountForAllAssetLayers(dt); }, 1.0f, tickerKey());
}

void SceneBase::onEnterTransitionDidFinish() {
    engine::Scene::onEnterTransitionDidFinish();
}

void SceneBase::InitScene(bool) {
    // This hook runs before the main layer is built. If InitBaseLayer leaves m_MainLayer null, the
    // rest is skipped, OnEndInitScene included.
    OnBeginInitSene();
    InitBaseLayer();
    if (m_MainLayer == nullptr) {
        return;
    }
    // Null when the main layer is not a games-service layer; getGpgLayer then asks for a stop.
    m_GpgLayer = dynamic_cast<LayerBaseGpgService*>(m_MainLayer);
    addChild(m_MainLayer, 0);
    LayerBase::SetScene(this);
    m_MainLayer->SetBaseLayer();
    // The qualified name runs the base class's step only, not an override in the main layer.
    m_MainLayer->LayerBase::OnEnter();
    AttachCommonLayers();
    OnEndInitScene();
}

void SceneBase::LoadCommonLayer() {
    if (m_MainLayer == nullptr) {
        return;
    }
    m_TooltipLayer = LayerTooltip::create();
    m_LoadingLayer = LayerLoading::create();
    m_CheatAnywhereLayer = isMasterAccount() ? LayerCheatAnywhere::create() : nullptr;

    LayerCommonPopup* commonPopup = nullptr;
    // A common popup registered during InitScene is kept, and it is not added to the main layer
    // here. A layer of another type under that name is only logged.
    const auto registered = m_PopupRegistry.find(kCommonPopupName);
    if (registered == m_PopupRegistry.end()) {
        commonPopup = LayerCommonPopup::create();
        if (commonPopup != nullptr) {
            AddPopup(kCommonPopupName, commonPopup);
            m_MainLayer->addChild(commonPopup, kCommonPopupZ);
        }
    } else {
        commonPopup = dynamic_cast<LayerCommonPopup*>(registered->second);
        if (commonPopup == nullptr) {
            engine::log("Assert failed: %s %s line %d: \"%s\" is not a common popup", __FILE__, __func__,
                        __LINE__, kCommonPopupName);
        }
    }
    if (m_TooltipLayer != nullptr) {
        m_MainLayer->addChild(m_TooltipLayer, kTooltipZ);
    }
    if (m_LoadingLayer != nullptr) {
        m_MainLayer->addChild(m_LoadingLayer, kLoadingZ);
        // Stays hidden until SetLoadingLayerVisible asks for it.
        m_LoadingLayer->setVisible(false);
    }
    if (m_WaitingNetworkLayer == nullptr) {
        m_WaitingNetworkLayer = LayerWaitingNetworkResponse::create();
        if (m_WaitingNetworkLayer != nullptr) {
            m_MainLayer->addChild(m_WaitingNetworkLayer, kWaitingNetworkZ);
        }
    }
    if (m_CheatAnywhereLayer != nullptr) {
        m_MainLayer->addChild(m_CheatAnywhereLayer, kCheatZ);
    }
    // Layers reach the running scene through one shared pointer, so setting it once serves them all.
    LayerBase::SetScene(this);
}

void SceneBase::onExit() {
    unschedule(tickerKey());
    // The debug view belongs to the application and passes from scene to scene, so it is taken out
    // before this scene is torn down.
    DetachCommonLayers();
    CleanScene();
    engine::Scene::onExit();
}

void SceneBase::CleanScene() {
    // Layouts cached while the loading scene ran stay available to the scene that follows; other
    // scenes empty the cache as they leave.
    if (m_SceneType != ENUM_SCENE_LOADING) {
        engine::CsbLoader::purgeCache();
    }
    // The swap empties the registry before the first release, so a layer whose teardown calls back
    // into the scene finds no name that leads to a released layer. The stack owns no references
    // and is simply cleared.
    std::map<std::string, LayerBase*> registry;
    registry.swap(m_PopupRegistry);
    m_PopupStack.clear();
    for (auto& [name, layer] : registry) {
        LayerBase::UnsetScene();
        layer->release();
    }
}

void SceneBase::update(float dt) {
    engine::Scene::update(dt);
    if (m_MainLayer == nullptr) {
        return;
    }
    CSingletonBase<TutorialManager>::getInstance()->Update(dt);
    if (std::shared_ptr<FirebaseDbManager> db =
            CSingletonBase<UserInfoManager>::getInstance()->getFirebaseDbManager()) {
        db->update(dt);
    }
    m_MainLayer->update(dt);
    // Registered popups are updated whether shown or not. The copy lets an update add or replace
    // popups without upsetting the iteration.
    std::vector<LayerBase*> popups;
    for (const auto& [name, layer] : m_PopupRegistry) {
        popups.push_back(layer);
    }
    RetainedLayers walk(popups);
    for (LayerBase* layer : walk.layers()) {
        layer->update(dt);
    }
}

// The scene sees the message first, then the tutorial. If the tutorial answers true, the main
// layer does not get it. Popups are not offered it here; PopupHandleMessage does that.
void SceneBase::PostMessage(std::shared_ptr<Messaging::Message> message) {
    HandleMessage(message);
    if (CSingletonBase<TutorialManager>::getInstance()->HandleMsg(message)) {
        return;
    }
    if (m_MainLayer != nullptr) {
        m_MainLayer->HandleMessage(message);
    }
}

void SceneBase::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    if (isCommonMessage(message, "play_bgm")) {
        if (std::shared_ptr<BgmManager> bgm =
                CSingletonBase<UserInfoManager>::getInstance()->getBgmManager()) {
            bgm->playBgm();
        }
    }
}

void SceneBase::OnTransitionEnd() {
    // Goes through the application's queue, so it is delivered from OnFrame and not inside this
    // call.
    MyApplication::SendSceneMessage(Util::String("SCENE_TRANSITION_END"));
}

void SceneBase::AddPopup(const std::string& name, LayerBase* layer) {
    if (layer == nullptr) {
        return;
    }
    // A name already in use is not refused: the clash is reported through the debug view, if there
    // is one, and the new layer takes over the name.
    const auto found = m_PopupRegistry.find(name);
    if (found != m_PopupRegistry.end()) {
        if (LayerDebugView* debug =
                MyApplication::ms_pSingleton ? MyApplication::ms_pSingleton->GetLayerDebugView() : nullptr) {
            debug->outputDebugString(
                static_cast<DebugLogType>(0), static_cast<SubDebugLogType>(3), "%s",
                formatA("MEMORY LEAK!!!\r\n * already added popup key!\r\n > popup key : %s\r\n > file : "
                        "%s\r\n > line : %d\r\n > function : %s",
                        name.c_str(), "k8_code/k8_game/k8_scene/SceneBase", 167, "AddPopup")
                    .c_str());
        }
        // The layer that loses its name leaves the stack and gives up the scene's reference.
        LayerBase* old = found->second;
        if (old != layer) {
            removeFromStack(old);
            old->release();
        } else {
            old->release();
        }
    }
    // This reference belongs to the registry entry; CleanScene gives it back, or AddPopup does
    // when the name is registered again.
    layer->retain();
    m_PopupRegistry[name] = layer;
    layer->SetLayerName(name);
}

LayerBase* SceneBase::GetPopup(const std::string& name) {
    const auto found = m_PopupRegistry.find(name);
    return found != m_PopupRegistry.end() ? found->second : nullptr;
}

LayerCommonPopup* SceneBase::GetCommonPopup() {
    return dynamic_cast<LayerCommonPopup*>(GetPopup(kCommonPopupName));
}

// A group that becomes empty is erased with its last popup, because ShowPopup and GetTopPopup call
// back() on a group without testing it. Returning right after the erase also avoids using the
// iterators it made invalid.
bool SceneBase::removeFromStack(LayerBase* layer) {
    for (auto group = m_PopupStack.begin(); group != m_PopupStack.end(); ++group) {
        PopupList& list = *group->second;
        for (auto entry = list.begin(); entry != list.end(); ++entry) {
            if (*entry == layer) {
                list.erase(entry);
                if (list.empty()) {
                    m_PopupStack.erase(group);
                }
                return true;
            }
        }
    }
    return false;
}

bool SceneBase::isShown(LayerBase* layer) const {
    for (const auto& [priority, list] : m_PopupStack) {
        for (LayerBase* shown : *list) {
            if (shown == layer) {
                return true;
            }
        }
    }
    return false;
}

// Numbers the shown popups upwards from the lowest priority group: groups of two and one popups
// get 0 and 1, then 2. This replaces the z-order a popup was added with, such as kCommonPopupZ. It
// must run after a push, or the new popup keeps its old depth.
void SceneBase::renumberPopups() {
    int order = 0;
    for (auto& [priority, list] : m_PopupStack) {
        for (LayerBase* layer : *list) {
            layer->setLocalZOrder(order++);
        }
    }
}

int SceneBase::shownPopupCount() const {
    int count = 0;
    for (const auto& [priority, list] : m_PopupStack) {
        count += static_cast<int>(list->size());
    }
    return count;
}

void SceneBase::ShowPopup(const std::string& name, LayerZOrderPriority priority) {
    LayerBase* layer = GetPopup(name);
    if (layer == nullptr) {
        return;
    }
    // A popup is on the stack once: showing it again moves it to the top, so that one close removes it.
    removeFromStack(layer);
    auto group = m_PopupStack.find(priority);
    // Only the last popup of the same priority group is hidden; popups in other groups keep their
    // visibility. This has to precede the push, after which back() would be the new popup itself.
    if (layer->IsBackLayerHide() && group != m_PopupStack.end()) {
        group->second->back()->setVisible(false);
    }
    if (group == m_PopupStack.end()) {
        group = m_PopupStack.emplace(priority, std::make_shared<PopupList>()).first;
    }
    group->second->push_back(layer);
    // The base step is called by its qualified name and then the layer's own OnEnter, both before
    // the layer is made visible.
    layer->LayerBase::OnEnter();
    layer->OnEnter();
    layer->setVisible(true);
    renumberPopups();
}

LayerBase* SceneBase::GetTopPopup() {
    if (m_PopupStack.empty()) {
        return nullptr;
    }
    // Priority outranks recency: a popup just shown in a low group is not the top while a higher
    // group has one. The last group is never empty, so back() is valid.
    return m_PopupStack.rbegin()->second->back();
}

void SceneBase::resumeMainLayer() {
    if (m_MainLayer != nullptr) {
        m_MainLayer->LayerBase::OnResume();
        m_MainLayer->OnResume();
    }
}

bool SceneBase::HideTopPopup() {
    LayerBase::SendSceneMessage(Util::String("HIDE_POPUP_EXIT"));
    LayerBase* top = GetTopPopup();
    if (top == nullptr) {
        return false;
    }
    // True tells the caller that a popup was there, even though this one ignores the back key and
    // stays open; false means that no popup was shown.
    if (!top->IsBackKeyResponse()) {
        return true;
    }
    // Both flags are read before OnHide, so nothing that handler changes can alter the choices
    // made below.
    const bool resumeOnHide = top->IsOnResumeCallHide();
    const bool backLayerHidden = top->IsBackLayerHide();
    // OnHide may lead to the layer losing its registry reference; this one keeps it valid for the
    // calls that follow.
    RetainedLayers hold(std::vector<LayerBase*>{top});
    top->OnHide();
    top->setVisible(false);
    OnHidePopUp();
    removeFromStack(top);
    // The popup now on top gets a full resume if the closed one asked for it, otherwise just the
    // tooltip layer. With no popup left, the main layer resumes on the same flag.
    if (LayerBase* below = GetTopPopup()) {
        if (resumeOnHide) {
            below->LayerBase::OnResume();
            below->OnResume();
        } else if (m_TooltipLayer != nullptr) {
            m_TooltipLayer->AttachLayer(below);
        }
        if (backLayerHidden) {
            below->setVisible(true);
        }
        below->Invalidate();
    } else if (resumeOnHide) {
        resumeMainLayer();
    }
    return true;
}

void SceneBase::HidePopup(const std::string& name, bool resumeBelow) {
    if (LayerBase* layer = GetPopup(name)) {
        HidePopup(layer, resumeBelow);
    }
}

void SceneBase::HidePopup(LayerBase* layer, bool resumeBelow) {
    if (m_PopupStack.empty() || layer == nullptr) {
        return;
    }
    LayerBase* topBefore = GetTopPopup();
    // Taken from the popup on top at the time of the call, which need not be the layer being
    // closed.
    const bool resumeOnHide = topBefore->IsOnResumeCallHide();
    RetainedLayers hold(std::vector<LayerBase*>{layer});
    // A layer that is not on the stack gets no OnHide, yet OnHidePopUp and the resume steps below
    // still run.
    if (isShown(layer)) {
        layer->OnHide();
        layer->setVisible(false);
        removeFromStack(layer);
    }
    OnHidePopUp();
    LayerBase* topAfter = GetTopPopup();
    // With false, the popup now on top is resumed and made visible whichever layer was closed, and
    // the flags are not consulted. If none is left, the main layer gets the base resume only.
    if (!resumeBelow) {
        if (topAfter != nullptr) {
            topAfter->OnResumeTooltip();
            topAfter->OnResume();
            topAfter->setVisible(true);
        } else if (m_MainLayer != nullptr) {
            m_MainLayer->LayerBase::OnResume();
        }
        return;
    }
    // The top popup was closed and another lies beneath. It is resumed fully or given just its
    // tooltip, as the closed popup's flag says, and made visible again only if the closed one
    // hides the layer behind it.
    if (layer == topBefore && topAfter != nullptr) {
        if (resumeOnHide) {
            topAfter->LayerBase::OnResume();
            topAfter->OnResume();
        } else {
            topAfter->OnResumeTooltip();
        }
        if (layer->IsBackLayerHide()) {
            topAfter->setVisible(true);
        }
        return;
    }
    // Reached when no popup remains or when the layer closed was not the top. In the second case
    // the top popup only gets its tooltip back.
    if (topAfter == nullptr && resumeOnHide) {
        resumeMainLayer();
    }
    if (topAfter != nullptr) {
        topAfter->OnResumeTooltip();
    } else if (m_TooltipLayer != nullptr && m_MainLayer != nullptr) {
        m_TooltipLayer->AttachLayer(m_MainLayer);
    }
}

void SceneBase::HideAllPopup() {
    std::vector<LayerBase*> shown;
    for (auto& [priority, list] : m_PopupStack) {
        shown.insert(shown.end(), list->begin(), list->end());
    }
    RetainedLayers walk(shown);
    // Cleared before the handlers run, so isShown already answers false for these popups, and one
    // newly opened from OnHide is not wiped from the stack. The popups stay registered and can be
    // shown again.
    m_PopupStack.clear();
    for (LayerBase* layer : walk.layers()) {
        layer->OnHide();
        layer->setVisible(false);
    }
    OnHidePopUp();
}

bool SceneBase::PopupHandleMessage(std::shared_ptr<Messaging::Message> message) {
    if (m_PopupStack.empty()) {
        return false;
    }
    // With a single popup shown, the back click goes to it alone, and the result is false whatever
    // the popup answers.
    if (isCommonMessage(message, "BACK_BUTTON_CLICK") && shownPopupCount() == 1) {
        LayerBase* only = GetTopPopup();
        RetainedLayers hold(std::vector<LayerBase*>{only});
        only->HandleMessage(message);
        return false;
    }
    // Lowest group first, newest first within a group; a snapshot, as handlers may open and close popups.
    std::vector<LayerBase*> order;
    for (auto& [priority, list] : m_PopupStack) {
        order.insert(order.end(), list->rbegin(), list->rend());
    }
    RetainedLayers walk(order);
    for (LayerBase* layer : walk.layers()) {
        // A popup that an earlier handler closed is no longer offered the message.
        if (isShown(layer) && layer->HandleMessage(message)) {
            return true;
        }
    }
    return false;
}

// The top popup's answer is final: when it returns false, the main layer is not asked. The main
// layer decides only when no popup is shown.
bool SceneBase::PopupBackEvent() {
    if (LayerBase* top = GetTopPopup()) {
        return top->BackEventCallback();
    }
    return m_MainLayer != nullptr && m_MainLayer->BackEventCallback();
}

// Visits only the popups on the stack; one without a common bar answers null and is passed over.
void SceneBase::UpdateAllAssetLayers() {
    std::vector<LayerBase*> shown;
    for (auto& [priority, list] : m_PopupStack) {
        shown.insert(shown.end(), list->begin(), list->end());
    }
    RetainedLayers walk(shown);
    for (LayerBase* layer : walk.layers()) {
        if (LayerOutCommon* bar = layer->GetOutCommonLayer()) {
            bar->Invalidate();
        }
    }
}

// Called by the one-second timer set in onEnter. It updates the tickets on each bar without
// invalidating the bar.
void SceneBase::updateTicketCountForAllAssetLayers(float) {
    std::vector<LayerBase*> shown;
    for (auto& [priority, list] : m_PopupStack) {
        shown.insert(shown.end(), list->begin(), list->end());
    }
    RetainedLayers walk(shown);
    for (LayerBase* layer : walk.layers()) {
        if (LayerOutCommon* bar = layer->GetOutCommonLayer()) {
            bar->updateTicket();
        }
    }
}

void SceneBase::SetVisibleNetworkingLayer(bool visible) {
    // The layer is null until LoadCommonLayer has created it, and an earlier call has no effect.
    if (m_WaitingNetworkLayer != nullptr) {
        m_WaitingNetworkLayer->setVisible(visible);
    }
}

bool SceneBase::isVisibleNetworkingLayer() {
    return m_WaitingNetworkLayer != nullptr && m_WaitingNetworkLayer->isVisible();
}

void SceneBase::SetLoadingLayerVisible(bool visible) {
    if (m_LoadingLayer != nullptr) {
        m_LoadingLayer->setVisible(visible);
    }
}

LayerBaseGpgService* SceneBase::getGpgLayer() {
    if (m_GpgLayer == nullptr) {
        // Stop can return when a hook is installed, and the result is then null.
        GameStop::Stop("SceneBase: the scene has no games-service layer");
    }
    return m_GpgLayer;
}

void SceneBase::OnNetworkErrorCallback(engine::Ref*) {
    // The login scene stays where it is and shows the waiting layer. Any other scene goes back to
    // login, a move that ChangeState makes without the loading scene.
    if (m_SceneType == ENUM_SCENE_LOGIN) {
        SetVisibleNetworkingLayer(true);
    } else if (MyApplication::ms_pSingleton != nullptr) {
        MyApplication::ms_pSingleton->ChangeState(ENUM_SCENE_LOGIN);
    }
}

void SceneBase::AttachCommonLayers() {
    m_LayerDebugView =
        MyApplication::ms_pSingleton ? MyApplication::ms_pSingleton->GetLayerDebugView() : nullptr;
    // A node has one parent at a time, so the view is added only once the scene before has let go
    // of it.
    if (m_LayerDebugView != nullptr && m_LayerDebugView->getParent() == nullptr) {
        addChild(m_LayerDebugView, m_LayerDebugView->getLocalZOrder());
    }
}

void SceneBase::DetachCommonLayers() {
    if (m_LayerDebugView != nullptr) {
        m_LayerDebugView->removeFromParent();
        m_LayerDebugView = nullptr;
    }
}

void SceneBase::onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event*) {
    using Key = engine::EventKeyboard::KeyCode;
    // The screenshot key works for any account, with either key code of the letter.
    if (code == Key::KEY_P || code == Key::KEY_CAPITAL_P) {
        CSingletonBase<UtilManager>::getInstance()->SaveScreenshot();
        return;
    }
    // A development key: only a master account may abort a running tutorial.
    if (code == Key::KEY_R && isMasterAccount()) {
        TutorialManager* tutorial = CSingletonBase<TutorialManager>::getInstance();
        if (tutorial->IsTutorialInProcessing(-1)) {
            tutorial->Reset(true);
        }
    }
}
