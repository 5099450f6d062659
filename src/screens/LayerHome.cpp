/*
 * Prepares the play button with a shatter sprite laid over it, and routes play, the tutorial's
 * message and a queued shortcut into showGame, which opens the chapter list. The chosen mode and
 * position travel through the ChapterManager, not through arguments, so they are stored before the
 * next screen is shown. Pressing play hides the button and starts the effect, and both OnEnter and
 * OnResume put the two back. Tutorials are asked for only when the entry animation has ended.
 */
#include "screens/LayerHome.h"

#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "app/MyApplication.h"
#include "engine/effects/ShatterAction.h"
#include "engine/effects/ShatterSprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/ChapterManager.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "ui/LayerCommonPopup.h"
#include "ui/LayerManager.h"
#include "ui/UiCommonSmallButton.h"

namespace {

// The chapter list is opened 1.5 seconds into the 4-second effect, so it does not wait for the
// last pieces.
constexpr float kShatterSeconds = 4.0f;
constexpr float kPlayDelaySeconds = 1.5f;

// A parameter the entry lacks reads as 0, the same as one stored as 0.
int intParameter(const stReservedShortcutInfo& entry, const char* name) {
    const auto found = entry.parameters.find(name);
    return found != entry.parameters.end() ? found->second.GetInt() : 0;
}

bool isTutorialRunning() {
    return CSingletonBase<TutorialManager>::getInstance()->IsTutorialInProcessing(-1);
}

} // namespace

LayerHome* LayerHome::create() {
    return createAndInit<LayerHome>();
}

LayerHome::LayerHome() {
    m_CsbPath = "home/home.csb";
    m_HasTimeline = true;
}

void LayerHome::SetupLayoutScene() {
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    m_PlayButton = getChildByName<engine::ui::Button>("btn_play");
    SetButtonClickCallback(m_PlayButton, "play", engine::Value());
    // The sprite is added beside the button under the same parent, so a button without a parent
    // gets none and the code below does without the effect.
    if (m_PlayButton != nullptr && m_PlayButton->getParent() != nullptr) {
        m_ShatterSprite = ens::ShatterSprite::create(m_PlayButton->getNormalFile());
    }
    if (m_ShatterSprite != nullptr) {
        // The pieces cover the button exactly as it is shown.
        const engine::Size shown = m_PlayButton->getBoundingBox().size;
        const engine::Size picture = m_ShatterSprite->getContentSize();
        // The scale is the button's shown size over the picture's own size: a button 300 wide with
        // a picture 200 wide gives 1.5. An empty picture keeps a scale of 1, which avoids a
        // division by zero.
        m_ShatterSprite->setScaleX(picture.width > 0 ? shown.width / picture.width : 1.0f);
        m_ShatterSprite->setScaleY(picture.height > 0 ? shown.height / picture.height : 1.0f);
        m_ShatterSprite->setPosition(m_PlayButton->getPosition());
        m_ShatterSprite->setOpacity(0);
        // One step above the button in drawing order, so the pieces are drawn in front of it.
        m_PlayButton->getParent()->addChild(m_ShatterSprite, m_PlayButton->getLocalZOrder() + 1);
    }

    if (engine::Node* node = getChildByName("csb_setting_button")) {
        m_SettingButton = UiCommonSmallButton::create(node);
        m_SettingButton->setIconImage("Settings.png");
        m_SettingButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "setting", engine::Value()); });
    }
    // Goes through both languages, not just the current one, so that the title images of the other
    // language are hidden as well.
    for (int type = 0; type < 2; ++type) {
        const std::string tag = MyApplication::GetAppLangTag(static_cast<AppLanguageType>(type));
        const bool shown = MyApplication::GetAppLangType() == type;
        for (const char* format : {"img_title_%s", "img_subtitle_%s"}) {
            if (engine::Node* image = getChildByName(formatA(format, tag.c_str()))) {
                image->setVisible(shown);
            }
        }
    }
    SetAnimationEndCallFunc("show", this, "");
}

void LayerHome::OnEnter() {
    checkNeedToInitGpg();
    if (m_PlayButton != nullptr) {
        m_PlayButton->setVisible(true);
    }
    if (m_ShatterSprite != nullptr) {
        m_ShatterSprite->setOpacity(0);
    }
    UserInfoManager* progress = UserInfoManager::getInstance();
    std::shared_ptr<stReservedShortcutInfo> entry = progress->GetNextShortcutInfo();
    // An entry meant for another screen stays in the queue untouched.
    if (entry != nullptr && entry->layerName == GetLayerName()) {
        progress->PopNextShortcutInfo();
        SetLoadingLayerVisible(entry->showLoadingLayer);
        if (!entry->isLastInChain && entry->nextLayerName == "LayerChapterList") {
            std::shared_ptr<ChapterManager> chapters = progress->getChapterManager();
            const int mode = intParameter(*entry, "game_mode");
            if (chapters != nullptr) {
                // The position is stored before showGame, because LayerChapterList reads the mode
                // and the chapter in its OnEnter. Showing the list first would make it work with
                // the previous ones.
                chapters->setLastPlayedGameMode(mode);
                chapters->setLastPlayedChapterNo(intParameter(*entry, "chapter"));
                chapters->setLastPlayedStageDifficulty(intParameter(*entry, "difficulty"));
                chapters->setLastPlayedStageNo(intParameter(*entry, "stage"));
            }
            showGame(mode);
        }
    }
    // Runs even when a shortcut has just opened the chapter list, so the home screen's own blocker
    // and tutorial checks follow their usual course.
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerHome::OnAniEnded(const std::string& name) {
    if (name != "show") {
        return;
    }
    SetTouchBlockerVisible(false, "show");
    TutorialManager* tutorials = CSingletonBase<TutorialManager>::getInstance();
    tutorials->CheckTutorial(TUTORIAL_START_TYPE_HOME_TUTORIAL_NOT_COMPLETED, "", false);
    tutorials->CheckTutorial(TUTORIAL_START_TYPE_HOME, "", false);
    std::shared_ptr<ChapterManager> chapters = UserInfoManager::getInstance()->getChapterManager();
    // The chapter is looked up in game mode 0, the mode the play button opens, and handed to the
    // tutorial as text. Without a ChapterManager it is "0".
    const int unlockable = chapters != nullptr ? chapters->getUnlockableChapterNo(0) : 0;
    tutorials->CheckTutorial(TUTORIAL_START_TYPE_HOME_UNLOCKABLE_CHAPTER, formatA("%d", unlockable), false);
}

void LayerHome::OnResume() {
    LayerBaseGpgService::OnResume();
    if (m_PlayButton != nullptr) {
        m_PlayButton->setVisible(true);
    }
    if (m_ShatterSprite != nullptr) {
        m_ShatterSprite->setOpacity(0);
    }
}

bool LayerHome::OnBtnClick(engine::Ref* sender, const std::string& callbackName, const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "play") {
        onButtonPlay();
    } else if (callbackName == "setting") {
        onButtonSetting();
    }
    return false;
}

void LayerHome::onButtonPlay() {
    if (CSoundManager* sound = CEnv::getInstance()->getSoundManager()) {
        sound->playEffect("global_btn_effect.mp3", false, 1.0f);
    }
    if (m_PlayButton != nullptr) {
        m_PlayButton->setVisible(false);
    }
    if (m_ShatterSprite != nullptr) {
        m_ShatterSprite->setOpacity(0);
        // The player can come back from the chapter list before the 4 seconds are over, so an
        // effect still running is stopped before a new one starts.
        m_ShatterSprite->stopAllActions();
        m_ShatterSprite->runAction(ens::ShatterAction::create(kShatterSeconds));
    }
    // Play leads to game mode 0; other modes reach showGame through a shortcut's "game_mode"
    // parameter.
    CallFuncAfterDelay([this] { showGame(0); }, kPlayDelaySeconds, true);
}

void LayerHome::onButtonSetting() {
    LayerManager::getInstance()->Show("LayerSettingPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL);
}

void LayerHome::showGame(GameMode mode) {
    if (std::shared_ptr<ChapterManager> chapters = UserInfoManager::getInstance()->getChapterManager()) {
        chapters->setLastPlayedGameMode(mode);
    }
    LayerManager::getInstance()->Show("LayerChapterList", nullptr, LAYER_ZORDER_PRIORITY_NORMAL);
}

bool LayerHome::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    if (message == nullptr) {
        return false;
    }
    // Popups are asked only while there is a current scene, and they come before the base class
    // and this screen, so one that handles the message keeps it from pressing play underneath.
    if (_currentScene != nullptr && PopupHandleMessage(message)) {
        return true;
    }
    if (LayerBase::HandleMessage(message)) {
        return true;
    }
    if (message->CheckId(ActionGame::NotifyTutorialMessage::Id) &&
        static_cast<const ActionGame::NotifyTutorialMessage&>(*message).m_Text == "SHOW_CHAPTER_LIST") {
        onButtonPlay();
        return true;
    }
    return false;
}

void LayerHome::onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event*) {
    // While a tutorial is running the back key does nothing at all, neither closing a popup nor
    // asking to quit.
    if (!GetBackClicked(keyCode) || isTutorialRunning()) {
        return;
    }
    if (GetTopPopup() != nullptr) {
        // A popup that is still showing or closing keeps its blocker up; closing it then would lose
        // what it is waiting for, so the key is ignored as the top bar's back button ignores it.
        if (PopupBackEvent()) {
            HideTopPopup();
        }
        // Returns whether or not the popup was hidden, so the question about quitting never
        // appears on top of an open popup.
        return;
    }
    // The game is not ended here but in the callback handed to the popup, after the player has
    // answered.
    if (LayerCommonPopup* popup = GetCommonPopup()) {
        popup->Show(
            "exit_by_back_key",
            [](engine::Ref*) { engine::Director::getInstance()->end("the player quit", 0); }, nullptr,
            "UI_OK", "UI_CANCEL");
    }
}
