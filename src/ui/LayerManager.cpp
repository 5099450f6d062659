/*
 * Builds layers by name and opens them as popups of the running scene. One static table pairs
 * names with create functions; the manager copies it into a map, and the list of registered names
 * is read from the same table. Show reuses the popup the scene holds under a name or builds one
 * through CreateLayer, then passes on the data and lets the scene show it. Message popups take
 * another path: the ShowPopup overloads narrow down to the one that works on the scene's common
 * popup. The scene is fetched anew for each call, so no scene or layer pointer is kept here.
 */
#include "ui/LayerManager.h"

#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "app/UtilManager.h"
#include "data/DataPopupList.h"
#include "framework/core/Log.h"
#include "framework/util/StringUtil.h"
#include "screens/LayerAchievementPopup.h"
#include "screens/LayerAdventureClear.h"
#include "screens/LayerAdventureDefeat.h"
#include "screens/LayerAdventureReadyPopup.h"
#include "screens/LayerChapterList.h"
#include "screens/LayerCreditPopup.h"
#include "screens/LayerIngameItemInfoPopup.h"
#include "screens/LayerItemGetPopup.h"
#include "screens/LayerLogin.h"
#include "screens/LayerLoginWithFirebase.h"
#include "screens/LayerNotEnoughHeartsPopup.h"
#include "screens/LayerSettingPopup.h"
#include "screens/LayerShopPopup.h"
#include "screens/LayerSimpleInfoPopup.h"
#include "screens/LayerStageList.h"
#include "screens/LayerTutorialNavigation.h"
#include "screens/LayerTutorialVideo.h"
#include "screens/LayerUITutorial.h"
#include "screens/LayerUnlockChapterPopup.h"
#include "stage/LayerPause.h"
#include "stage/LayerSpellSettingPopup.h"
#include "ui/LayerBase.h"
#include "ui/LayerCommonInputPopup.h"
#include "ui/LayerCommonPopup.h"
#include "ui/LayerCommonPopupWithAsset.h"

#include <utility>

namespace {

using FactoryEntry = std::pair<std::string, LayerManager::LayerFactory>;

// Every layer that can be opened by name, in registration order.
const std::vector<FactoryEntry>& factoryEntries() {
    // Built on the first call and kept, so a static object elsewhere that asks early still finds
    // the list filled. A new layer needs its header included above and one entry here. The
    // compiler does not compare the string with the class, so a misspelt name only shows up when
    // Show returns false.
    static const std::vector<FactoryEntry> entries = {
        {"LayerPause", [] { return static_cast<LayerBase*>(LayerPause::create()); }},
        {"LayerCommonPopup", [] { return static_cast<LayerBase*>(LayerCommonPopup::create()); }},
        {"LayerCommonPopupWithAsset",
         [] { return static_cast<LayerBase*>(LayerCommonPopupWithAsset::create()); }},
        {"LayerCommonInputPopup", [] { return static_cast<LayerBase*>(LayerCommonInputPopup::create()); }},
        {"LayerUITutorial", [] { return static_cast<LayerBase*>(LayerUITutorial::create()); }},
        {"LayerStageList", [] { return static_cast<LayerBase*>(LayerStageList::create()); }},
        {"LayerChapterList", [] { return static_cast<LayerBase*>(LayerChapterList::create()); }},
        {"LayerLogin", [] { return static_cast<LayerBase*>(LayerLogin::create()); }},
        {"LayerLoginWithFirebase", [] { return static_cast<LayerBase*>(LayerLoginWithFirebase::create()); }},
        {"LayerAdventureReadyPopup",
         [] { return static_cast<LayerBase*>(LayerAdventureReadyPopup::create()); }},
        {"LayerAdventureClear", [] { return static_cast<LayerBase*>(LayerAdventureClear::create()); }},
        {"LayerAdventureDefeat", [] { return static_cast<LayerBase*>(LayerAdventureDefeat::create()); }},
        {"LayerSettingPopup", [] { return static_cast<LayerBase*>(LayerSettingPopup::create()); }},
        {"LayerSimpleInfoPopup", [] { return static_cast<LayerBase*>(LayerSimpleInfoPopup::create()); }},
        {"LayerSpellSettingPopup", [] { return static_cast<LayerBase*>(LayerSpellSettingPopup::create()); }},
        {"LayerAchievementPopup", [] { return static_cast<LayerBase*>(LayerAchievementPopup::create()); }},
        {"LayerShopPopup", [] { return static_cast<LayerBase*>(LayerShopPopup::create()); }},
        {"LayerUnlockChapterPopup",
         [] { return static_cast<LayerBase*>(LayerUnlockChapterPopup::create()); }},
        {"LayerTutorialNavigation",
         [] { return static_cast<LayerBase*>(LayerTutorialNavigation::create()); }},
        {"LayerTutorialVideo", [] { return static_cast<LayerBase*>(LayerTutorialVideo::create()); }},
        {"LayerNotEnoughHeartsPopup",
         [] { return static_cast<LayerBase*>(LayerNotEnoughHeartsPopup::create()); }},
        {"LayerIngameItemInfoPopup",
         [] { return static_cast<LayerBase*>(LayerIngameItemInfoPopup::create()); }},
        {"LayerCreditPopup", [] { return static_cast<LayerBase*>(LayerCreditPopup::create()); }},
        {"LayerItemGetPopup", [] { return static_cast<LayerBase*>(LayerItemGetPopup::create()); }},
    };
    return entries;
}

} // namespace

const std::vector<std::string>& LayerManager::GetRegisteredNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const auto& [name, factory] : factoryEntries()) {
            // Repeated names are not filtered here: two entries of one name would be listed twice,
            // although the manager's map keeps one.
            list.push_back(name);
        }
        return list;
    }();
    return names;
}

LayerManager::LayerManager() {
    for (const auto& [name, factory] : factoryEntries()) {
        // The emplace below would drop a second entry of the same name silently; this test is what
        // makes the clash visible.
        if (m_Factories.count(name) != 0) {
            UtilManager::getInstance()->ShowMessageBox("ALREADY REGISTERED LAYER!!! [%s]", name.c_str());
            continue;
        }
        m_Factories.emplace(name, factory);
    }
}

// Runs the factory on each call, so two calls give two separate layers. The layer is not attached
// to a scene here; Show does that. Null can also mean that the factory's own create() returned
// null.
LayerBase* LayerManager::CreateLayer(const std::string& name) {
    auto found = m_Factories.find(name);
    return found != m_Factories.end() ? found->second() : nullptr;
}

bool LayerManager::Show(const std::string& name, std::map<std::string, Util::Variant>* args,
                        LayerZOrderPriority priority) {
    SceneBase* scene = MyApplication::GetCurrentScene();
    if (scene == nullptr) {
        return false;
    }
    // A layer opened before under this name is used again with its old state, so whatever has to
    // differ this time must come through args.
    LayerBase* layer = scene->GetPopup(name);
    if (layer == nullptr) {
        layer = CreateLayer(name);
        if (layer == nullptr) {
            return false;
        }
        // The scene is given just the name when it shows the popup below, so the layer has to be
        // registered under that same name first.
        scene->AddPopup(name, layer);
        scene->GetMainLayer()->addChild(layer);
    }
    // The data goes in before the popup is shown, so the layer already has it when the scene
    // brings it up. A null args is passed on as it is.
    layer->SetData(args);
    scene->ShowPopup(name, priority);
    return true;
}

void LayerManager::ShowPopup(const std::string& key, PopupArguments* args, PopupCallback okCallback,
                             PopupCallback cancelCallback, const std::string& okTextKey,
                             const std::string& cancelTextKey) {
    SceneBase* scene = MyApplication::GetCurrentScene();
    LayerCommonPopup* popup = scene != nullptr ? scene->GetCommonPopup() : nullptr;
    // Covers both a missing scene and a scene without a common popup. Neither callback is called
    // in that case, so a caller must not rely on one of them to go on.
    if (popup == nullptr) {
        g_error("commonPopUp is nullptr");
        return;
    }
    // An empty std::function tests as false and picks the shorter call. A cancel callback counts
    // only together with an ok callback; given alone it is not passed on.
    if (!okCallback) {
        popup->Show(key, args, okTextKey, cancelTextKey);
    } else if (cancelCallback) {
        popup->Show(key, std::move(okCallback), std::move(cancelCallback), args, okTextKey, cancelTextKey);
    } else {
        popup->Show(key, std::move(okCallback), args, okTextKey, cancelTextKey);
    }
}

void LayerManager::ShowPopup(const std::string& key, PopupCallback okCallback, PopupCallback cancelCallback,
                             const std::string& okTextKey, const std::string& cancelTextKey) {
    // nullptr reaches the PopupArguments* overload, because a conversion to a pointer ranks ahead
    // of one that builds a std::string.
    ShowPopup(key, nullptr, std::move(okCallback), std::move(cancelCallback), okTextKey, cancelTextKey);
}

void LayerManager::ShowPopup(const std::string& key, const std::string& arg, PopupCallback okCallback,
                             PopupCallback cancelCallback, const std::string& okTextKey,
                             const std::string& cancelTextKey) {
    // The vector lives in this call's frame, so the pointer passed on is good only until ShowPopup
    // returns.
    PopupArguments args{arg};
    ShowPopup(key, &args, std::move(okCallback), std::move(cancelCallback), okTextKey, cancelTextKey);
}

void LayerManager::ShowPopup(const std::string& key, int arg, PopupCallback okCallback,
                             PopupCallback cancelCallback, const std::string& okTextKey,
                             const std::string& cancelTextKey) {
    // The number becomes text first, because popup arguments are strings: 5 turns into "5", goes
    // through the string overload and arrives as the list {"5"}.
    ShowPopup(key, formatA("%d", arg), std::move(okCallback), std::move(cancelCallback), okTextKey,
              cancelTextKey);
}

void LayerManager::ShowErrorPopup(int result, PopupCallback okCallback, PopupCallback cancelCallback) {
    // Success opens no popup and calls neither callback, so callers may pass any result without
    // testing it, but must carry on by themselves after a good one.
    if (result == ENUM_RESULT_OK) {
        return;
    }
    ShowPopup(EnumResultName(ENUM_RESULT_OK), std::move(okCallback), std::move(cancelCallback), "UI_OK",
              "UI_CANCEL");
}

void LayerManager::HideTopPopup() {
    // Without a running scene there is nothing to hide and the call does nothing.
    if (SceneBase* scene = MyApplication::GetCurrentScene()) {
        scene->HideTopPopup();
    }
}
