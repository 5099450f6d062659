/*
 * Shows the stages of one difficulty of the last played chapter, and turns touches, tutorial
 * messages and a reserved shortcut into the same few actions. OnEnter copies mode, chapter and
 * difficulty from the chapter model; the arrows change the difficulty and write it back, so model
 * and screen stay in step. A change of difficulty runs in two clips: the first ends, the contents
 * are exchanged, and the second brings them in, with touches blocked throughout. OnAniEnded drives
 * these steps, and it also opens the dialog for a locked stage once the touch clip of its button
 * has ended.
 */
#include "screens/LayerStageList.h"

#include "app/CSoundManager.h"
#include "app/UsefulFunction.h"
#include "data/ResourceManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/widgets/Button.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/ChapterManager.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "screens/AdventureRules.h"
#include "screens/LayerOutCommon.h"
#include "screens/StageButton.h"
#include "ui/LayerManager.h"
#include "ui/UiAssert.h"
#include "ui/UiUtil.h"

#include <algorithm>

namespace {

const char* const kLayerName = "LayerStageList";
const char* const kReadyPopupName = "LayerAdventureReadyPopup";
const char* const kLockedStageTouch = "locked_stage_touch_";

std::shared_ptr<ChapterManager> chapters() {
    return UserInfoManager::getInstance()->getChapterManager();
}

void playButtonSound() {
    CSoundManager::getInstance()->playEffect("global_btn_effect.mp3", false, 1.0f);
}

} // namespace

LayerStageList* LayerStageList::create() {
    return createAndInit<LayerStageList>();
}

LayerStageList::LayerStageList() {
    m_CsbPath = "stage_list/stage_list.csb";
    m_HasTimeline = true;
}

LayerStageList::~LayerStageList() = default;

void LayerStageList::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    if (engine::Node* dummy = root->getChildByName("dummy_asset_ui")) {
        dummy->removeFromParent();
    }
    for (int n = 1; n <= kStageCount; ++n) {
        engine::Node* node = root->getChildByName(formatA("csb_stage_%d", n));
        UI_ASSERT(node != nullptr, "a stage button node is missing");
        std::shared_ptr<StageButton> button = StageButton::create(node);
        // A stage without a button leaves its slot empty, so code that reads m_StageButtons has to
        // test the slot first.
        if (button == nullptr) {
            continue;
        }
        button->setStageNo(n);
        button->setButtonClickListener(
            [this, n](engine::Ref* sender) { OnBtnClick(sender, "stage", engine::Value(n)); });
        // The buttons share their clip names, so the stage number is added to the name reported at
        // the end: stage 7 reports "locked_stage_touch_7". OnAniEnded reads the number back from
        // there.
        for (const char* touch : {"cleared_stage_touch", "locked_stage_touch", "new_stage_touch"}) {
            SetAnimationEndCallFunc(button->getTimeline(), touch, this, formatA("%s_%d", touch, n));
        }
        m_StageButtons[n - 1] = button;
    }
    m_LeftArrow = root->getChildByName<engine::ui::Button>("btn_left_arrow");
    m_RightArrow = root->getChildByName<engine::ui::Button>("btn_right_arrow");
    SetButtonClickCallback(m_LeftArrow, "left_arrow", engine::Value());
    SetButtonClickCallback(m_RightArrow, "right_arrow", engine::Value());
    for (const char* clip : {"show", "prev_0", "prev_1", "next_0", "next_1"}) {
        SetAnimationEndCallFunc(clip, this, "");
    }
}

bool LayerStageList::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "left_arrow") {
        onButtonPrevDifficuly();
    } else if (callbackName == "right_arrow") {
        onButtonNextDifficuly();
    } else if (callbackName == "stage") {
        // onButtonStage makes no sound itself, so the callers that stand for a touch play it,
        // while the shortcut in OnEnter opens a stage silently. The arrow handlers play their own.
        playButtonSound();
        onButtonStage(value.asInt());
    }
    return false;
}

bool LayerStageList::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    // The id has to be tested before the static_cast below, which checks nothing at run time.
    if (message == nullptr || !message->CheckId(ActionGame::NotifyTutorialMessage::Id)) {
        return false;
    }
    const auto& tutorial = static_cast<const ActionGame::NotifyTutorialMessage&>(*message);
    if (tutorial.m_Text == "SHOW_ADVENTURE_READY_POPUP") {
        playButtonSound();
        // The stage number comes as text. With no argument it becomes 0, which onButtonStage
        // refuses as out of range.
        const int stage =
            tutorial.m_Args.Size() > 0 ? Util::String(tutorial.m_Args[0].GetString()).AsInt() : 0;
        onButtonStage(stage);
        return true;
    }
    if (tutorial.m_Text == "MAKE_LOWER_STAGE_DIFFICULTY") {
        onButtonPrevDifficuly();
        return true;
    }
    if (tutorial.m_Text == "MAKE_HIGHER_STAGE_DIFFICULTY") {
        onButtonNextDifficuly();
        return true;
    }
    return false;
}

void LayerStageList::OnEnter() {
    LayerBase::OnEnter();
    std::shared_ptr<ChapterManager> model = chapters();
    m_GameMode = model->getLastPlayedGameMode();
    UI_ASSERT(m_GameMode != 2, "no game mode chosen");
    m_ChapterNo = model->getLastPlayedChapterNo();
    UI_ASSERT(m_ChapterNo >= 1, "no chapter chosen");
    m_Difficulty = model->getLastPlayedStageDifficulty();
    // The remembered difficulty may not be open in this chapter. With 3 remembered and 1 the last
    // open, the screen falls back to 1 and the model gets both the new difficulty and a stage
    // playable in it, as the old stage number belonged to the other difficulty.
    if (std::shared_ptr<ChapterInfo> chapter = model->getChapterInfo(m_GameMode, m_ChapterNo)) {
        if (m_Difficulty > chapter->lastOpenDifficulty) {
            m_Difficulty = chapter->lastOpenDifficulty;
            model->setLastPlayedStageDifficulty(m_Difficulty);
            model->setLastPlayedStageNo(model->getLastPlayableStageNo(m_GameMode, m_ChapterNo, m_Difficulty));
        }
    }
    // These three read the chapter and the difficulty, so they must come after the correction
    // above.
    updateTitle();
    updateStageButtons();
    updateArrowButtons();
    Play("show", false);
    SetTouchBlockerVisible(true, "show");

    UserInfoManager* progress = UserInfoManager::getInstance();
    std::shared_ptr<stReservedShortcutInfo> shortcut = progress->GetNextShortcutInfo();
    // A shortcut meant for another layer is left in place; it is taken off only when it names this
    // one. The shared pointer keeps the entry readable after the pop.
    if (shortcut != nullptr && shortcut->layerName == kLayerName) {
        progress->PopNextShortcutInfo();
        SetLoadingLayerVisible(shortcut->showLoadingLayer);
        // When the chain leads on to the ready popup, the last played stage is opened as if it had
        // been touched. The stage number was corrected above along with the difficulty.
        if (!shortcut->isLastInChain && shortcut->nextLayerName == kReadyPopupName) {
            onButtonStage(model->getLastPlayedStageNo());
        }
    }
}

void LayerStageList::OnResume() {
    LayerBase::OnResume();
    TutorialManager::getInstance()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
    if (LayerOutCommon* bar = GetOutCommonLayer()) {
        bar->InvalidateGiftMark();
    }
}

void LayerStageList::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
        TutorialManager::getInstance()->CheckTutorial(TUTORIAL_START_TYPE_STAGE_LIST, "", false);
        TutorialManager::PostTutorialStepEndMessage("SHOW_STAGE_LIST");
    } else if (name == "prev_0") {
        // The first half has ended, so the contents can change now. The "prev" blocker stays up
        // until "prev_1" ends, and the tutorial step is reported only then, when the new
        // difficulty is in view.
        onButtonLeftArrowEnd();
    } else if (name == "prev_1") {
        SetTouchBlockerVisible(false, "prev");
        TutorialManager::PostTutorialStepEndMessage("MAKE_LOWER_STAGE_DIFFICULTY");
    } else if (name == "next_0") {
        onButtonRightArrowEnd();
    } else if (name == "next_1") {
        SetTouchBlockerVisible(false, "next");
        TutorialManager::PostTutorialStepEndMessage("MAKE_HIGHER_STAGE_DIFFICULTY");
    } else if (name.find(kLockedStageTouch) != std::string::npos) {
        // Takes what follows the prefix: "locked_stage_touch_7" gives "7" and so stage 7. The ends
        // of the cleared and new touch clips match no branch and need no action here.
        const std::string number =
            name.substr(name.find(kLockedStageTouch) + std::string(kLockedStageTouch).size());
        onAniEndedLockedStageButton(static_cast<int>(__UsefulFunction::extractFloatNumberFromString(number)));
    }
}

void LayerStageList::onButtonStage(int stageNo) {
    std::shared_ptr<ChapterManager> model = chapters();
    std::shared_ptr<StageInfo> info = model->getStageInfo(m_GameMode, m_ChapterNo, m_Difficulty, stageNo);
    // The range test also guards the index stageNo - 1 further down, and the pointer test guards
    // the read of the state.
    if (info == nullptr || stageNo < 1 || stageNo > kStageCount) {
        UI_ASSERT(false, "a stage the chapter does not hold");
        return;
    }
    const char* touch = nullptr;
    // A locked stage gets no popup here. Its touch clip plays first, under a blocker, and
    // onAniEndedLockedStageButton then lifts the blocker and explains the lock.
    if (info->state == STAGE_STATE_LOCKED) {
        touch = "locked_stage_touch";
        SetTouchBlockerVisible(true, "locked_stage_touch");
    } else {
        // Any unlocked state other than open plays the cleared clip. The ready popup is shown
        // without waiting for that clip, and the model learns the stage before the popup opens.
        touch = info->state == STAGE_STATE_OPEN ? "new_stage_touch" : "cleared_stage_touch";
        model->setLastPlayedStageNo(stageNo);
        LayerBase::ArgumentMap arguments = {
            {"game_mode", Util::Variant(m_GameMode)},
            {"chapter", Util::Variant(m_ChapterNo)},
            {"difficulty", Util::Variant(m_Difficulty)},
            {"stage", Util::Variant(stageNo)},
        };
        LayerManager::getInstance()->Show(kReadyPopupName, &arguments, LAYER_ZORDER_PRIORITY_NORMAL);
    }
    if (const std::shared_ptr<StageButton>& button = m_StageButtons[stageNo - 1]) {
        if (button->getTimeline() != nullptr) {
            button->getTimeline()->play(touch, false);
        }
    }
}

void LayerStageList::onButtonPrevDifficuly() {
    playButtonSound();
    if (m_Difficulty <= 0) {
        // Only a tutorial asks at the edge: the step is done without a switch.
        TutorialManager::PostTutorialStepEndMessage("MAKE_LOWER_STAGE_DIFFICULTY");
        return;
    }
    onButtonLeftArrowBegin();
}

void LayerStageList::onButtonNextDifficuly() {
    playButtonSound();
    // At the highest difficulty there is nothing to switch to, so the step is reported as done, as
    // onButtonPrevDifficuly does at the lowest.
    if (m_Difficulty >= AdventureRules::MAX_DIFFICULTY) {
        TutorialManager::PostTutorialStepEndMessage("MAKE_HIGHER_STAGE_DIFFICULTY");
        return;
    }
    // The next difficulty opens once the current one is fully cleared. Going down needs no such
    // test, because onButtonPrevDifficuly checks only the lower edge.
    if (checkRightArrowAvailable()) {
        onButtonRightArrowBegin();
        return;
    }
    // The order matters to the dialog: first the difficulty that is locked, then the one to clear.
    // At difficulty 1 these are the texts of UI_DIFFICULTY_2 and UI_DIFFICULTY_1.
    LayerManager::PopupArguments arguments = {
        ResourceManager::GetUiString(formatA("UI_DIFFICULTY_%d", m_Difficulty + 1)),
        ResourceManager::GetUiString(formatA("UI_DIFFICULTY_%d", m_Difficulty)),
    };
    LayerManager::getInstance()->ShowPopup("locked_difficulty", &arguments, nullptr, nullptr, "UI_OK",
                                           "UI_CANCEL");
}

void LayerStageList::onButtonLeftArrowBegin() {
    Play("prev_0", false);
    // Holds off further touches over both clips, so a second press cannot start another switch
    // before m_Difficulty has changed.
    SetTouchBlockerVisible(true, "prev");
}

void LayerStageList::onButtonRightArrowBegin() {
    Play("next_0", false);
    SetTouchBlockerVisible(true, "next");
}

void LayerStageList::onButtonLeftArrowEnd() {
    // The change is made between the two clips, and the model is told before the views are
    // refreshed. From 2 this gives 1, and the lower bound keeps the value from going below 0.
    m_Difficulty = std::max(0, m_Difficulty - 1);
    chapters()->setLastPlayedStageDifficulty(m_Difficulty);
    updateTitle();
    updateStageButtons();
    updateArrowButtons();
    // This runs from the end callback of "prev_0", so the second clip is put off with a zero delay
    // instead of being started inside that callback.
    CallFuncAfterDelay([this] { Play("prev_1", false); }, 0.0f, false);
}

void LayerStageList::onButtonRightArrowEnd() {
    // Mirror of onButtonLeftArrowEnd, bounded at the top instead of at 0.
    m_Difficulty = std::min(AdventureRules::MAX_DIFFICULTY, m_Difficulty + 1);
    chapters()->setLastPlayedStageDifficulty(m_Difficulty);
    updateTitle();
    updateStageButtons();
    updateArrowButtons();
    CallFuncAfterDelay([this] { Play("next_1", false); }, 0.0f, false);
}

bool LayerStageList::checkRightArrowAvailable() {
    std::shared_ptr<DifficultyInfo> info =
        chapters()->getDifficultyInfo(m_GameMode, m_ChapterNo, m_Difficulty);
    // A difficulty the model does not know counts as not cleared, so the way up stays closed.
    return info != nullptr && info->isAllCleared;
}

void LayerStageList::onAniEndedLockedStageButton(int stageNo) {
    SetTouchBlockerVisible(false, "locked_stage_touch");
    UI_ASSERT(stageNo > 1, "the first stage is locked");
    // The locked stage comes first and the one before it second: a touch on stage 5 passes "5" and
    // "4". Stage 1 has none before it, hence the assertion.
    LayerManager::PopupArguments arguments = {formatA("%d", stageNo), formatA("%d", stageNo - 1)};
    LayerManager::getInstance()->ShowPopup("locked_stage", &arguments, nullptr, nullptr, "UI_OK",
                                           "UI_CANCEL");
}

void LayerStageList::updateTitle() {
    LayerOutCommon* bar = GetOutCommonLayer();
    if (bar == nullptr) {
        return;
    }
    const std::string title =
        formatA("%s %d", ResourceManager::GetUiString("UI_CHAPTER").c_str(), m_ChapterNo);
    bar->SetTitle(title, UiUtil::getDifficultyName(m_Difficulty),
                  UiUtil::getColor4bByDifficuly(m_Difficulty));
}

void LayerStageList::updateStageButtons() {
    // The model's list decides which buttons are set. Numbers outside 1 to kStageCount are passed
    // over, and a button whose stage is not listed keeps the state it had.
    for (const auto& [stageNo, info] : chapters()->getStageInfos(m_GameMode, m_ChapterNo, m_Difficulty)) {
        if (stageNo >= 1 && stageNo <= kStageCount && m_StageButtons[stageNo - 1] != nullptr &&
            info != nullptr) {
            m_StageButtons[stageNo - 1]->setState(static_cast<StageState>(info->state));
        }
    }
}

void LayerStageList::updateArrowButtons() {
    if (m_LeftArrow != nullptr) {
        m_LeftArrow->setVisible(m_Difficulty != 0);
    }
    // The arrow is hidden at the highest difficulty but stays visible when the next one is locked,
    // so that pressing it can explain the lock.
    if (m_RightArrow != nullptr) {
        m_RightArrow->setVisible(m_Difficulty != AdventureRules::MAX_DIFFICULTY);
    }
}
