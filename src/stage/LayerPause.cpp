/*
 * Runs the pause popup from its opening animation to resumed play or a change of scene. Set-up
 * looks up the nodes and makes the buttons, and each OnEnter refills the texts from the last
 * played stage and starts "show". Button clicks and the back key both go through OnBtnClick.
 * Resuming merely starts the "close" animation; OnAniEnded then hides the popup and lifts the
 * pause, so the stage stays frozen until the animation is over. Restart and quit change the scene
 * at once, without that animation.
 */
#include "stage/LayerPause.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "data/ResourceManager.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "progress/ChapterManager.h"
#include "progress/UserInfoManager.h"
#include "stage/StageAssert.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiUtil.h"

#include <map>

namespace {

// Room on each side of the difficulty's text inside its pill, in ribbon units.
constexpr float kDifficultyBackMargin = 12.0f;

// Looked up on each call, so the popup keeps no pointer to the status between events.
CGameStatus* gameStatus() {
    return CEnv::getInstance()->getGameStatus();
}

// The returned pointer is borrowed: it does not keep the manager alive and relies on
// UserInfoManager holding its own reference.
ChapterManager* chapters() {
    return UserInfoManager::getInstance()->getChapterManager().get();
}

} // namespace

LayerPause* LayerPause::create() {
    return createAndInit<LayerPause>();
}

LayerPause::LayerPause() {
    m_CsbPath = "in_game/pause_popup.csb";
    m_HasTimeline = true;
}

LayerPause::~LayerPause() = default;

void LayerPause::SetupLayoutScene() {
    auto* keys = engine::EventListenerKeyboard::create();
    // The lambda holds a plain this, so the listener must not outlive the popup. Registering it on
    // this same node ties the two together.
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        onKeyReleased(code, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);

    engine::Node* root = GetRootNode();
    _stageText = root->getChildByName<engine::ui::Text>("text_stage");
    _difficultyText = root->getChildByName<engine::ui::Text>("text_difficulty");
    STAGE_ASSERT(_stageText != nullptr && _difficultyText != nullptr);
    // The name "stage_info" is the handle by which OnEnter later arranges the pair, so both places
    // must use the same string.
    RegisterTwoNodesForArrangement("stage_info", _stageText, _difficultyText, true);
    // Not part of the assertion above: without this node fitDifficultyBack returns at once and the
    // rest of the popup still works.
    _difficultyBack = root->getChildByName("img_difficulty_back");

    // The second argument is the name that OnBtnClick compares, so a change here needs the same
    // change there.
    _resumeButton = makeButton("csb_btn_resume", "resume", "UI_RESUME");
    _restartButton = makeButton("csb_btn_restart", "restart", "UI_RESTART");
    _quitButton = makeButton("csb_btn_quit", "quit", "UI_QUIT");

    // OnAniEnded acts on these two names. "loop" is not registered, as nothing has to follow it.
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

// Gives null when the layout lacks the node, so the button members may be empty.
std::shared_ptr<UiCommonLongButton> LayerPause::makeButton(const std::string& nodeName,
                                                           const std::string& callbackName,
                                                           const std::string& textKey) {
    engine::Node* node = GetRootNode()->getChildByName(nodeName);
    STAGE_ASSERT(node != nullptr);
    if (node == nullptr) {
        return nullptr;
    }
    std::shared_ptr<UiCommonLongButton> button = UiCommonLongButton::create(node);
    // The callback name is captured by copy, because the lambda is called long after the parameter
    // has gone.
    button->setClickCallback(this, [this, callbackName](engine::Ref* sender) {
        OnBtnClick(sender, callbackName, engine::Value());
    });
    button->setButtonText(ResourceManager::GetUiString(textKey));
    return button;
}

void LayerPause::OnEnter() {
    LayerBase::OnEnter();
    // The popup is reused: the blocker of its last close may still be up.
    SetTouchBlockerVisible(false, "close");
    ChapterManager* chapterManager = chapters();
    const int chapter = chapterManager->getLastPlayedChapterNo();
    const int stage = chapterManager->getLastPlayedStageNo();
    const StageDifficulty difficulty = chapterManager->getLastPlayedStageDifficulty();
    if (_stageText != nullptr) {
        // Chapter 2, stage 5 reads "2-5".
        _stageText->setString(formatA("%d-%d", chapter, stage));
    }
    if (_difficultyText != nullptr) {
        _difficultyText->setString(UiUtil::getDifficultyName(difficulty));
        _difficultyText->setTextColor(
            UiUtil::convertHexStringToColor4B(UiUtil::getColorCodeByDifficuly(difficulty)));
    }
    // Has to follow both setString calls, since the widths depend on the texts, and to precede
    // fitDifficultyBack, which reads where the difficulty text ended up.
    ArrangeTwoNodesToCenter("stage_info");
    fitDifficultyBack();
    // Stays up during the opening animation; OnAniEnded takes it down under the same name.
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

// The pill behind the difficulty spans its text with some room on each side, wherever the pair was put.
void LayerPause::fitDifficultyBack() {
    if (_difficultyBack == nullptr || _difficultyText == nullptr) {
        return;
    }
    const engine::Rect text = _difficultyText->getBoundingBox();
    // Guards the division below: a zero or negative scale counts as 1.
    const float scale = _difficultyBack->getScaleX() > 0 ? _difficultyBack->getScaleX() : 1.0f;
    // The content size is measured before scaling, hence the division. A text 96 wide needs 96 + 2
    // * 12 = 120; at scale 2 the content width becomes 60, which shows as 120. The height is left
    // as it was.
    _difficultyBack->setContentSize(engine::Size((text.size.width + 2 * kDifficultyBackMargin) / scale,
                                                 _difficultyBack->getContentSize().height));
    // Text and pill are both children of the root node, so the text's box can be used here without
    // converting coordinates.
    _difficultyBack->setPosition(engine::Vec2(text.getMidX(), text.getMidY()));
}

bool LayerPause::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                            const engine::Value& value) {
    // The base class gets the click first, and a name it has handled goes no further.
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "resume") {
        onButtonResume();
    } else if (callbackName == "restart") {
        onButtonRestart();
    } else if (callbackName == "quit") {
        onButtonQuit();
    }
    return false;
}

void LayerPause::onButtonResume() {
    // Holds off further touches while the popup closes. It is not lowered at the end of the
    // animation but by the next OnEnter.
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

void LayerPause::onButtonRestart() {
    ChapterManager* chapterManager = chapters();
    ArgumentMap stage;
    // These values come from the same last-played record as the texts in OnEnter, so the stage
    // restarted is the one the popup names.
    stage["game_mode"] = Util::Variant(static_cast<int>(chapterManager->getLastPlayedGameMode()));
    stage["chapter"] = Util::Variant(chapterManager->getLastPlayedChapterNo());
    stage["difficulty"] = Util::Variant(static_cast<int>(chapterManager->getLastPlayedStageDifficulty()));
    stage["stage"] = Util::Variant(chapterManager->getLastPlayedStageNo());

    // The way back out ends on the stage's ready popup, where the tickets are paid again.
    UserInfoManager* progress = UserInfoManager::getInstance();
    // Clearing first keeps earlier reservations from mixing with the four steps below, which lead
    // from the home layer down to the ready popup in the order they are added.
    progress->CleanUpReservedShortcutInfo();
    progress->AddReservedShortcutInfo(true, "LayerHome", &stage);
    progress->AddReservedShortcutInfo(true, "LayerChapterList", nullptr);
    progress->AddReservedShortcutInfo(true, "LayerStageList", nullptr);
    progress->AddReservedShortcutInfo(false, "LayerAdventureReadyPopup", nullptr);
    // Comes last, because the reservations have to be in place before the scene changes.
    ChangeScene(ENUM_SCENE_OUTGAME);
}

// Unlike a restart, this reserves no path through the out-game layers.
void LayerPause::onButtonQuit() {
    ChangeScene(ENUM_SCENE_OUTGAME);
}

void LayerPause::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
        Play("loop", true);
    } else if (name == "close") {
        HidePopup(this, true);
        // The one place where this popup lifts the pause; without it the stage would stay frozen
        // after the popup had gone.
        gameStatus()->_isPaused = false;
    }
}

void LayerPause::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    // The popup stays in the scene once closed; only the shown popup answers the back key.
    if (isVisible() && GetBackClicked(code) && gameStatus()->_isPaused) {
        // The back key takes the same path as the resume button; there is no button to name, hence
        // the null sender.
        OnBtnClick(nullptr, "resume", engine::Value());
    }
}
