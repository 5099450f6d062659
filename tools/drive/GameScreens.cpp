/*
 * Holds the table that maps screen names to functions which show them, together with the taps and
 * key presses the driver uses. Most entries come from small factories: they bring the game to home
 * or into the first stage, show a layer and run 60 more frames so that it can open. Input goes
 * through the engine's input router, so the game's own handlers react to it. GameHost::reachHome()
 * calls back into signInLocally(), closePopup() and homeIsReady() on its way, and
 * enterStageFromHome() expects that road to be done.
 */
#include "drive/GameScreens.h"

#include "drive/DriveStages.h"
#include "drive/IdleScreens.h"
#include "drive/WidgetShowcase.h"

#include "app/AppTypes.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/ResourceManager.h"
#include "engine/platform/Application.h"
#include "engine/platform/InputRouter.h"
#include "engine/render/GLView.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "framework/util/Array.h"
#include "framework/util/Variant.h"
#include "progress/ChapterManager.h"
#include "progress/InGameInfo.h"
#include "progress/UserInfoManager.h"
#include "stage/LayerInGame.h"
#include "ui/LayerBase.h"
#include "ui/LayerCommonInputPopup.h"
#include "ui/LayerCommonPopup.h"
#include "ui/LayerCommonPopupWithAsset.h"
#include "ui/LayerManager.h"

#include <functional>
#include <map>

namespace drive {

namespace {

using Arguments = std::map<std::string, Util::Variant>;

// A frame a second of play is 60 frames; a popup's opening clip is well within one second.
constexpr int kFramesToOpen = 60;
// 1200 frames, which is 20 seconds of play.
constexpr int kFramesToEnterStage = 60 * 20;
// The first stage's time limit with room for its start and its last moves.
constexpr int kFramesForTimeLimit = 60 * 120;
constexpr const char* kLocalSignInButton = "btn_login_with_google_play";
constexpr const char* kFirstStage = "aa010001";
constexpr const char* kCloseButton = "img_btn_close";

engine::Node* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

// One hidden ancestor is enough to hide a node, so the walk goes up to the root. A null node skips
// the loop and counts as not shown. Only the visibility flags are looked at, not position or
// opacity.
bool isShown(engine::Node* node) {
    for (engine::Node* at = node; at != nullptr; at = at->getParent()) {
        if (!at->isVisible()) {
            return false;
        }
    }
    return node != nullptr;
}

// The point of the window (x from the left, y from the top) where a design point lies.
engine::Vec2 windowPoint(const engine::GLView* view, const engine::Vec2& design) {
    // Design y grows upwards and window y downwards, hence the subtraction from the frame height.
    // In a window 800 high with scale 1 and the viewport starting at (0, 40), the design point
    // (640, 100) lies at x = 640 and y = 800 - (40 + 100) = 660.
    const engine::ViewLayout& layout = view->getLayout();
    return engine::Vec2(layout.viewport.origin.x + design.x * layout.scaleX,
                        view->getFrameSize().height - (layout.viewport.origin.y + design.y * layout.scaleY));
}

Util::Array<int> intArray(std::initializer_list<int> values) {
    Util::Array<int> array;
    for (int value : values) {
        array.Append(value);
    }
    return array;
}

// Shows a registered layer over home with the given arguments and lets its opening clip run.
GameHost::Screen popupOverHome(const std::string& name, const Arguments& arguments = {}) {
    // The name and arguments are captured by value, because the function stays in the table long
    // after this factory has returned.
    return {name, [name, arguments](GameHost& host, std::string& error) {
                if (!host.reachHome(error)) {
                    return false;
                }
                // Show() is given a pointer to a changeable map, so it gets a copy and the table's
                // arguments stay as they are for the next opening. The copy lives until this
                // function returns, which covers the opening frames below.
                Arguments copy = arguments;
                if (!LayerManager::getInstance()->Show(name, copy.empty() ? nullptr : &copy,
                                                       LAYER_ZORDER_PRIORITY_NORMAL)) {
                    error = "the layer " + name + " could not be shown";
                    return false;
                }
                // The condition never holds, so this simply runs all 60 frames, and the false it
                // returns is no failure.
                host.runUntil([] { return false; }, kFramesToOpen);
                return true;
            }};
}

// Shows a registered layer over the first stage, once play has begun.
GameHost::Screen popupOverStage(const std::string& name, LayerZOrderPriority priority) {
    // The stage is entered anew through home on each opening. If that fails, error already says
    // why.
    return {name, [name, priority](GameHost& host, std::string& error) {
                if (!host.enterStage(kFirstStage, error)) {
                    return false;
                }
                if (!LayerManager::getInstance()->Show(name, nullptr, priority)) {
                    error = "the layer " + name + " could not be shown";
                    return false;
                }
                host.runUntil([] { return false; }, kFramesToOpen);
                return true;
            }};
}

// Opens a screen from home by the given call, as the game's own code opens it, and lets it settle.
GameHost::Screen overHome(const std::string& name, const std::function<bool(std::string&)>& show) {
    // The name only labels the entry here; show() knows by itself what to open. It runs only after
    // home is reached, and it must fill in error when it returns false.
    return {name, [show](GameHost& host, std::string& error) {
                if (!host.reachHome(error) || !show(error)) {
                    return false;
                }
                host.runUntil([] { return false; }, kFramesToOpen);
                return true;
            }};
}

// The scene's popup of that name, made from the registry and added to the scene on first use.
template <class T> T* scenePopup(const std::string& name, std::string& error) {
    SceneBase* scene = MyApplication::GetCurrentScene();
    // The main layer is needed as well as the scene, because a new popup becomes its child.
    if (scene == nullptr || scene->GetMainLayer() == nullptr) {
        error = "there is no scene to show " + name + " on";
        return nullptr;
    }
    LayerBase* layer = scene->GetPopup(name);
    // A layer is created only if the scene has none of that name. Registering it with AddPopup()
    // lets the next call find it through GetPopup() and not make a second one.
    if (layer == nullptr && (layer = LayerManager::getInstance()->CreateLayer(name)) != nullptr) {
        scene->AddPopup(name, layer);
        scene->GetMainLayer()->addChild(layer);
    }
    // A cast of null gives null, so this one test covers both a layer that could not be created
    // and one of another type.
    T* popup = dynamic_cast<T*>(layer);
    if (popup == nullptr) {
        error = "the layer " + name + " could not be made";
    }
    return popup;
}

// The result tells only whether the popup could be made. If it could not, scenePopup() has already
// filled in error.
bool showCommonPopup(std::string& error) {
    auto* popup = scenePopup<LayerCommonPopup>("LayerCommonPopup", error);
    if (popup != nullptr) {
        popup->Show("confirm_to_buy_item", nullptr, "UI_OK", "UI_CANCEL");
    }
    return popup != nullptr;
}

bool showCommonPopupWithAsset(std::string& error) {
    auto* popup = scenePopup<LayerCommonPopupWithAsset>("LayerCommonPopupWithAsset", error);
    if (popup != nullptr) {
        // The asset is set before Show(), so the popup has it when it opens.
        popup->SetAssetInfo(10, 1200, 12, 3);
        popup->Show("confirm_to_buy_item", {}, {}, nullptr);
    }
    return popup != nullptr;
}

bool showCommonInputPopup(std::string& error) {
    auto* popup = scenePopup<LayerCommonInputPopup>("LayerCommonInputPopup", error);
    if (popup != nullptr) {
        popup->Show("will_update_on_next_patch", {}, 8);
    }
    return popup != nullptr;
}

bool showWaitingNetworkResponse(std::string& error) {
    SceneBase* scene = MyApplication::GetCurrentScene();
    if (scene == nullptr) {
        error = "there is no scene to wait on";
        return false;
    }
    // The scene itself switches this layer, so no popup is looked up or registered and no main
    // layer is required.
    scene->SetVisibleNetworkingLayer(true);
    return true;
}

// Declared ahead because widgetShowcase() uses it before its definition further down.
bool tapWidget(engine::Node* root, const std::string& name);

// The driver's widget showcase over home; then each named node is tapped in turn, as a player would.
GameHost::Screen widgetShowcase(const std::string& name, const std::vector<std::string>& taps) {
    return overHome(name, [taps](std::string& error) {
        SceneBase* scene = MyApplication::GetCurrentScene();
        WidgetShowcase* showcase = WidgetShowcase::create();
        if (scene == nullptr || scene->GetMainLayer() == nullptr || showcase == nullptr) {
            error = "the widget showcase could not be made";
            return false;
        }
        // The showcase is registered first because ShowPopup() finds it by name.
        scene->AddPopup(WidgetShowcase::kName, showcase);
        scene->GetMainLayer()->addChild(showcase);
        scene->ShowPopup(WidgetShowcase::kName, LAYER_ZORDER_PRIORITY_NORMAL);
        for (const std::string& tap : taps) {
            // Lets the opening, or the change made by the previous tap, finish before the next
            // tap. The director is driven directly since this callback has no host to call
            // runUntil() on. With two taps, 60 + 1 + 60 + 1 frames run here, and overHome() adds
            // 60, which makes 182.
            for (int frame = 0; frame < kFramesToOpen; ++frame) {
                engine::Director::getInstance()->mainLoop(
                    engine::Director::getInstance()->getAnimationInterval());
            }
            if (!tapWidget(showcase, tap)) {
                error = "the showcase has no " + tap + " to tap";
                return false;
            }
        }
        return true;
    });
}

// The spell settings open from the stage's own button, which hands them the stage's spells.
GameHost::Screen spellSettingsOverStage() {
    return {"LayerSpellSettingPopup", [](GameHost& host, std::string& error) {
                if (!host.enterStage(kFirstStage, error)) {
                    return false;
                }
                SceneBase* scene = MyApplication::GetCurrentScene();
                // With no scene the cast gets null and gives null, so the test below covers a
                // missing scene, a main layer of another type and a stage without spell control.
                auto* stage = dynamic_cast<LayerInGame*>(scene != nullptr ? scene->GetMainLayer() : nullptr);
                if (stage == nullptr || stage->getSpellControl() == nullptr) {
                    error = "the stage has no spells to set";
                    return false;
                }
                // Calls the button's handler directly, so the button need not be visible or free
                // to tap.
                stage->onButtonSpellSetting();
                host.runUntil([] { return false; }, kFramesToOpen);
                return true;
            }};
}

// A popup the first stage's own rule shows, left alone until then (the defeat when its time runs out).
GameHost::Screen popupFromStage(const std::string& name, int maxFrames) {
    return {name, [name, maxFrames](GameHost& host, std::string& error) {
                if (!host.enterStage(kFirstStage, error)) {
                    return false;
                }
                // The popup is looked up afresh each frame, as it may not exist until the stage
                // shows it. isShown() takes the null until then. The wait ends on the first frame
                // the popup is visible.
                if (!host.runUntil(
                        [name] {
                            SceneBase* scene = MyApplication::GetCurrentScene();
                            return scene != nullptr && isShown(scene->GetPopup(name));
                        },
                        maxFrames)) {
                    error = "the stage did not show " + name;
                    return false;
                }
                host.runUntil([] { return false; }, kFramesToOpen);
                return true;
            }};
}

GameHost::Screen sceneScreen(const std::string& name, ENUM_SCENE scene) {
    return {name, [scene](GameHost& host, std::string& error) {
                // Home needs the sign-in and popups dealt with on the way, which reachHome() does.
                if (scene == ENUM_SCENE_OUTGAME) {
                    return host.reachHome(error);
                }
                // Other scenes are only waited for, up to 60 * 30 = 1800 frames, with nothing
                // pressed. A game already standing in the scene passes at once, but one that has
                // moved beyond it is not brought back, so these screens have to be asked for early
                // in a run.
                if (!host.runUntil([scene] { return MyApplication::GetSceneType() == scene; },
                                   kFramesToOpen * 30)) {
                    error = "the game did not reach the screen";
                    return false;
                }
                return true;
            }};
}

// Taps the centre of the named widget below root through the window's input, as a player would;
// false when there is no such widget taking input.
bool tapWidget(engine::Node* root, const std::string& name) {
    auto* widget = dynamic_cast<engine::ui::Widget*>(root != nullptr ? root->getChildByName(name) : nullptr);
    // A hidden or disabled widget is refused here, so closePopup() can fall back to the back key
    // instead of tapping without effect.
    if (widget == nullptr || !isShown(widget) || !widget->isEnabled() || !widget->isTouchEnabled()) {
        return false;
    }
    engine::Application* app = engine::Application::getInstance();
    if (app == nullptr || app->getGLView() == nullptr || app->getInputRouter() == nullptr) {
        return false;
    }
    const engine::Rect box = widget->getBoundingBox();
    // The bounding box is in the parent's space, so the parent does the conversion. A box at (100,
    // 50) of size 80 by 40 has its centre at (140, 70) there.
    const engine::Vec2 centre = widget->getParent()->convertToWorldSpace(
        engine::Vec2(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
    const engine::Vec2 at = windowPoint(app->getGLView(), centre);
    app->getInputRouter()->mouseDown(at.x, at.y);
    // The frame between press and release lets the game see the button held down. No frame follows
    // the release, so callers run the next one themselves. The true below means that the tap was
    // sent, not that the widget reacted.
    engine::Director::getInstance()->mainLoop(engine::Director::getInstance()->getAnimationInterval());
    app->getInputRouter()->mouseUp(at.x, at.y);
    return true;
}

std::vector<GameHost::Screen> makeScreens() {
    // The order here is the order in which screenNames() lists them. For popupOverHome(),
    // popupOverStage() and popupFromStage() the name is also the layer's own name and must match
    // it exactly; for the showcase and scene entries it is only a label. Names should stay unique,
    // because openScreen() takes the first match.
    std::vector<GameHost::Screen> screens = {
        sceneScreen("Splash", ENUM_SCENE_SPLASH),
        sceneScreen("SignIn", ENUM_SCENE_LOGIN),
        sceneScreen("Home", ENUM_SCENE_OUTGAME),
        popupOverHome("LayerChapterList"),
        popupOverHome("LayerStageList"),
        popupOverHome("LayerAdventureReadyPopup", {{"game_mode", Util::Variant(0)},
                                                   {"chapter", Util::Variant(1)},
                                                   {"difficulty", Util::Variant(0)},
                                                   {"stage", Util::Variant(1)}}),
        popupOverHome("LayerSettingPopup"),
        popupOverHome("LayerCreditPopup"),
        popupOverHome("LayerItemGetPopup", {{"item_indexes", Util::Variant(intArray({10, 12, 20, 21}))},
                                            {"item_amounts", Util::Variant(intArray({1200, 5, 3, 3}))}}),
        popupOverHome("LayerSimpleInfoPopup", {{"title_key", Util::Variant("TICKET_INFO_TITLE")},
                                               {"info_key", Util::Variant("TICKET_INFO_DESC")}}),
        popupOverHome("LayerIngameItemInfoPopup"),
        popupOverHome("LayerShopPopup"),
        popupOverHome("LayerNotEnoughHeartsPopup"),
        popupOverHome("LayerUnlockChapterPopup", {{"chapter", Util::Variant(2)}}),
        popupOverHome("LayerLogin"),
        popupOverStage("LayerPause", LAYER_ZORDER_PRIORITY_PAUSE),
        spellSettingsOverStage(),
        popupFromStage("LayerAdventureDefeat", kFramesForTimeLimit),
        widgetShowcase("UiListView", {}),
        widgetShowcase("LayerTabControl", {WidgetShowcase::TabButtonName(1)}),
        widgetShowcase("UiComboBox", {WidgetShowcase::TabButtonName(1), WidgetShowcase::kComboName}),
        overHome("LayerCommonPopup", showCommonPopup),
        overHome("LayerCommonPopupWithAsset", showCommonPopupWithAsset),
        overHome("LayerCommonInputPopup", showCommonInputPopup),
        overHome("LayerWaitingNetworkResponse", showWaitingNetworkResponse),
        popupOverHome("LayerAchievementPopup"),
        popupOverHome("LayerTutorialNavigation", {{"type", Util::Variant("desc")},
                                                  {"title_key", Util::Variant("TICKET_INFO_TITLE")},
                                                  {"desc_key", Util::Variant("TICKET_INFO_DESC")}}),
        popupOverHome("LayerUITutorial", {{"script", Util::Variant("rect(484,202,796,318)finger(up)")},
                                          {"msg_key", Util::Variant("TICKET_INFO_DESC")},
                                          {"from_scene_type", Util::Variant(int(ENUM_SCENE_OUTGAME))}}),
    };
    // The idle battle's own list follows the live game's, so that its entries grow apart from these.
    screens.insert(screens.end(), idleScreens().begin(), idleScreens().end());
    return screens;
}

} // namespace

const std::vector<GameHost::Screen>& gameScreens() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid, also while openScreen() runs an entry from inside its loop over the table.
    static const std::vector<GameHost::Screen> screens = makeScreens();
    return screens;
}

void signInLocally() {
    // The result is ignored on purpose: if the button is not ready yet, nothing happens and
    // reachHome() tries again at its next nudge.
    tapWidget(runningScene(), kLocalSignInButton);
}

void closePopup(LayerBase* popup) {
    // A popup without a usable close button is closed with the back key instead.
    if (!tapWidget(popup, kCloseButton)) {
        pressBackKey();
    }
}

void pressBackKey() {
    engine::Application* app = engine::Application::getInstance();
    if (app == nullptr || app->getInputRouter() == nullptr) {
        return;
    }
    app->getInputRouter()->key(engine::EventKeyboard::KeyCode::KEY_BACK, true);
    // As with a tap, one frame runs while the key is down, so that press and release do not fall
    // into the same frame.
    engine::Director::getInstance()->mainLoop(engine::Director::getInstance()->getAnimationInterval());
    app->getInputRouter()->key(engine::EventKeyboard::KeyCode::KEY_BACK, false);
}

// Does not check which scene is running, so reachHome() tests for the home scene first. An open
// popup makes home not ready, which keeps reachHome() closing popups until none is left.
bool homeIsReady() {
    SceneBase* scene = MyApplication::GetCurrentScene();
    return scene != nullptr && scene->GetMainLayer() != nullptr && isShown(scene->GetMainLayer()) &&
           scene->GetTopPopup() == nullptr;
}

bool enterStageFromHome(GameHost& host, const std::string& key, std::string& error) {
    const DataDungeonList* table = ResourceManager::getInstance()->m_DataDungeonList.get();
    if (table == nullptr) {
        error = "the game has no stage table";
        return false;
    }
    // A key the game's table lacks is offered to the driver's own stages. Past this point the key
    // has to be in the table, since its row is looked up and read below.
    if (!table->dungeonList.Contains(Util::String(key)) && !installDriveStage(key, error)) {
        return false;
    }
    std::shared_ptr<InGameInfo> info = UserInfoManager::getInstance()->getInGameInfo();
    if (info == nullptr || MyApplication::ms_pSingleton == nullptr) {
        error = "the game has no in-game record";
        return false;
    }
    // The stage list and ready popup leave the last-played place in the chapter model, which the
    // result popups read; set it as they do.
    const std::shared_ptr<DataDungeon>& row = table->dungeonList[Util::String(key)];
    // Without a chapter manager this step is left out and the stage is still started.
    if (std::shared_ptr<ChapterManager> chapters = UserInfoManager::getInstance()->getChapterManager()) {
        chapters->setLastPlayedGameMode(row->mode);
        chapters->setLastPlayedChapterNo(row->chapterNo);
        chapters->setLastPlayedStageDifficulty(row->stageDifficulty);
        chapters->setLastPlayedStageNo(row->stageNo);
    }
    // The key is written before the change of state, so that it is in place when the stage scene
    // is built.
    info->dungeonKey = key;
    MyApplication::ms_pSingleton->ChangeState(ENUM_SCENE_INGAME);
    // The scene type alone is not enough, because callers such as spellSettingsOverStage() use the
    // main layer as soon as this returns.
    if (!host.runUntil(
            [] {
                SceneBase* scene = MyApplication::GetCurrentScene();
                return MyApplication::GetSceneType() == ENUM_SCENE_INGAME && scene != nullptr &&
                       scene->GetMainLayer() != nullptr;
            },
            kFramesToEnterStage)) {
        error = "the stage " + key + " did not start";
        return false;
    }
    return true;
}

} // namespace drive
