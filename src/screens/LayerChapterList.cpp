/*
 * Builds the chapter buttons once, then on each entry reads the game mode from the ChapterManager
 * and looks up chapters by it. A tap runs in two steps: onButtonChapter raises a touch blocker and
 * plays an animation picked by the chapter's state, then the animation's end, whose name carries
 * the chapter number, comes back through OnAniEnded and decides what opens. The blocker stays up
 * in between and is lowered by OnResume or by the locked-chapter step. Tutorial messages enter at
 * onButtonChapter, while a queued shortcut skips the animation.
 */
#include "screens/LayerChapterList.h"

#include "app/CSoundManager.h"
#include "app/MyApplication.h"
#include "app/UsefulFunction.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/widgets/ScrollView.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/ChapterManager.h"
#include "progress/QuestManager.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "screens/ChapterButton.h"
#include "screens/LayerOutCommon.h"
#include "ui/LayerDebugView.h"
#include "ui/LayerManager.h"
#include "ui/UiAssert.h"
#include "ui/UiUtil.h"

#include <algorithm>

namespace {

const char* const kLayerName = "LayerChapterList";
const char* const kStageListName = "LayerStageList";
// These prefixes must match the names SetupLayoutScene registers, which are the animation name, an
// underscore and the chapter number. None of the three contains another, so OnAniEnded can test
// them in any order.
const char* const kClearedTouch = "cleared_chapter_touch_";
const char* const kLockedTouch = "locked_chapter_touch_";
const char* const kNewTouch = "new_chapter_touch_";

std::shared_ptr<ChapterManager> chapters() {
    return UserInfoManager::getInstance()->getChapterManager();
}

// Null while the application object does not exist, so callers test the result before logging.
LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

// The number that follows `prefix` in an animation-end name, or -1 when the name lacks the prefix.
int numberAfter(const std::string& name, const std::string& prefix) {
    // For "locked_chapter_touch_12" and the prefix "locked_chapter_touch_", the text left to parse
    // is "12" and the result is 12. Chapter numbers start at 1, so -1 cannot be mistaken for one.
    const size_t at = name.find(prefix);
    if (at == std::string::npos) {
        return -1;
    }
    return static_cast<int>(__UsefulFunction::extractFloatNumberFromString(name.substr(at + prefix.size())));
}

} // namespace

LayerChapterList* LayerChapterList::create() {
    return createAndInit<LayerChapterList>();
}

LayerChapterList::LayerChapterList() {
    m_CsbPath = "stage_list/chapter_list.csb";
    m_HasTimeline = true;
}

LayerChapterList::~LayerChapterList() = default;

void LayerChapterList::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    if (engine::Node* dummy = root->getChildByName("dummy_asset_ui")) {
        dummy->removeFromParent();
    }
    auto* list = root->getChildByName<engine::ui::ScrollView>("listview");
    UI_ASSERT(list != nullptr, "listview is missing");
    if (list != nullptr) {
        list->setClippingEnabled(true);
        list->setScrollBarEnabled(false);
        list->jumpToBottom();
    }
    for (int n = 1; n <= kChapterCount; ++n) {
        engine::Node* node = root->getChildByName(formatA("csb_chapter_%d", n));
        UI_ASSERT(node != nullptr, "a chapter button node is missing");
        std::shared_ptr<ChapterButton> button = ChapterButton::create(node);
        // A skipped chapter leaves its slot in m_ChapterButtons null, which is why later uses of
        // the array test the pointer first.
        if (button == nullptr) {
            continue;
        }
        button->setChapterNo(n);
        // The number is captured by value, because the loop variable is gone by the time the
        // button is tapped.
        button->setButtonClickListener(
            [this, n](engine::Ref* sender) { OnBtnClick(sender, "chapter", engine::Value(n)); });
        // Every button has animations of the same three names, so the chapter number is added to
        // the name reported at the end: chapter 7 reports "new_chapter_touch_7". Without it
        // OnAniEnded could not tell which button finished.
        for (const char* touch : {"cleared_chapter_touch", "locked_chapter_touch", "new_chapter_touch"}) {
            SetAnimationEndCallFunc(button->getTimeline(), touch, this, formatA("%s_%d", touch, n));
        }
        m_ChapterButtons[n - 1] = button;
    }
}

bool LayerChapterList::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                  const engine::Value& value) {
    // The base class sees the click first, and what it handles goes no further. A chapter tap
    // handled below still returns false.
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "chapter") {
        onButtonChapter(value.asInt());
    }
    return false;
}

bool LayerChapterList::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    // The id is checked before the cast below, since the static_cast itself verifies nothing.
    if (message == nullptr || !message->CheckId(ActionGame::NotifyTutorialMessage::Id)) {
        return false;
    }
    const auto& tutorial = static_cast<const ActionGame::NotifyTutorialMessage&>(*message);
    if (!(tutorial.m_Text == "SHOW_STAGE_LIST")) {
        return false;
    }
    // The chapter arrives as text. With no argument it becomes 0, which onButtonChapter refuses
    // because it is below 1; the message still counts as handled.
    const int chapter = tutorial.m_Args.Size() > 0 ? Util::String(tutorial.m_Args[0].GetString()).AsInt() : 0;
    onButtonChapter(chapter);
    return true;
}

void LayerChapterList::OnEnter() {
    LayerBase::OnEnter();
    std::shared_ptr<ChapterManager> model = chapters();
    // Has to come first: the title, the button states and the chapter lookups further down all use
    // m_GameMode.
    m_GameMode = model->getLastPlayedGameMode();
    UI_ASSERT(m_GameMode != 2, "no game mode chosen");
    if (LayerOutCommon* bar = GetOutCommonLayer()) {
        bar->SetTitle(UiUtil::getGameModeName(m_GameMode), "", UiUtil::getCommonColor4B(COMMON_COLOR_BLACK));
    }
    updateChapterButtons();
    Play("show", false);
    TutorialManager::PostTutorialStepEndMessage("SHOW_CHAPTER_LIST");

    UserInfoManager* progress = UserInfoManager::getInstance();
    TutorialManager* tutorial = TutorialManager::getInstance();
    // Only looked at here, not taken off the queue. That happens further down, once the entry is
    // known to be meant for this screen.
    std::shared_ptr<stReservedShortcutInfo> shortcut = progress->GetNextShortcutInfo();
    if (progress->getQuestManager()->hasWaitingQuestToGetReward(QUEST_CATEGORY_1)) {
        tutorial->PrecheckTutorial(TUTORIAL_START_TYPE_CHAPTER_LIST, "");
        // A tutorial that is running after the precheck takes precedence over the queued chain:
        // the whole chain is dropped and the loading layer hidden, since no later screen of the
        // chain will do it. Clearing the local pointer makes the shortcut part below return early.
        if (tutorial->IsTutorialInProcessing(-1) && shortcut != nullptr) {
            progress->CleanUpReservedShortcutInfo();
            shortcut = nullptr;
            SetLoadingLayerVisible(false);
        }
        tutorial->CheckTutorial(TUTORIAL_START_TYPE_CHAPTER_LIST, "", false);
    }
    if (shortcut == nullptr || shortcut->layerName != kLayerName) {
        return;
    }
    // The local shared pointer keeps the entry alive after it leaves the queue, so its fields can
    // still be read below.
    progress->PopNextShortcutInfo();
    SetLoadingLayerVisible(shortcut->showLoadingLayer);
    if (shortcut->isLastInChain || shortcut->nextLayerName != kStageListName) {
        return;
    }
    // The chapter comes from the ChapterManager rather than from the entry; LayerHome stores it
    // there when it follows the same chain.
    const int chapter = model->getLastPlayedChapterNo();
    std::shared_ptr<ChapterInfo> info = model->getChapterInfo(m_GameMode, chapter);
    // A chapter still waiting to be unlocked gets the unlock popup instead of its stage list. The
    // chain cannot go on from there, so the rest of it is discarded and the loading layer is taken
    // down.
    if (info != nullptr && info->state == CHAPTER_STATE_UNLOCKABLE) {
        onButtonNewChapter(chapter);
        progress->CleanUpReservedShortcutInfo();
        SetLoadingLayerVisible(false);
    } else {
        showStageList(chapter);
    }
}

void LayerChapterList::OnResume() {
    LayerBase::OnResume();
    // A tap on an open or cleared chapter leaves this blocker up while the next screen opens.
    // Lowering it on return is what makes the map respond to taps again.
    SetTouchBlockerVisible(false, "onButtonChapter");
}

void LayerChapterList::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (int n = numberAfter(name, kClearedTouch); n >= 0) {
        onAniEndedClearedChapterButton(n);
    } else if (int locked = numberAfter(name, kLockedTouch); locked >= 0) {
        onAniEndedLockedChapterButton(locked);
    } else if (int opened = numberAfter(name, kNewTouch); opened >= 0) {
        onAniEndedNewChapterButton(opened);
    }
}

// Shows the buttons of the chapters the game mode holds and hides those past its highest number.
// If the highest is 20, the second loop hides 21 to 40; with no chapters at all, last stays 0 and
// every button is hidden.
void LayerChapterList::updateChapterButtons() {
    const ChapterManager::ChapterMap& infos = chapters()->getChapterInfos(m_GameMode);
    int last = 0;
    for (const auto& [chapterNo, info] : infos) {
        if (chapterNo >= 1 && chapterNo <= kChapterCount && m_ChapterButtons[chapterNo - 1] != nullptr &&
            info != nullptr) {
            m_ChapterButtons[chapterNo - 1]->setVisible(true);
            m_ChapterButtons[chapterNo - 1]->setState(static_cast<ChapterState>(info->state));
        }
        last = std::max(last, chapterNo);
    }
    for (int n = last + 1; n <= kChapterCount; ++n) {
        if (m_ChapterButtons[n - 1] != nullptr) {
            m_ChapterButtons[n - 1]->setVisible(false);
        }
    }
}

void LayerChapterList::onButtonChapter(int chapterNo) {
    std::shared_ptr<ChapterInfo> info = chapters()->getChapterInfo(m_GameMode, chapterNo);
    // The range test protects the array access at the end of this method, where chapter n is read
    // at index n - 1.
    if (info == nullptr || chapterNo < 1 || chapterNo > kChapterCount) {
        UI_ASSERT(false, "a chapter the game mode does not hold");
        return;
    }
    CSoundManager::getInstance()->playEffect("global_btn_effect.mp3", false, 1.0f);
    SetTouchBlockerVisible(true, "onButtonChapter");
    const char* touch = nullptr;
    // Relies on the order of the state values: every state from the first cleared difficulty
    // upwards counts as cleared. A state added to the enum has to keep that order.
    if (info->state >= CHAPTER_STATE_DIFFICULTY_0_CLEARED) {
        touch = "cleared_chapter_touch";
    } else if (info->state == CHAPTER_STATE_UNLOCKABLE || info->state == CHAPTER_STATE_OPEN) {
        touch = "new_chapter_touch";
        // The call does something only for an unlockable chapter, whose popup opens while the
        // animation plays. For an open chapter it returns at once, and the stage list follows when
        // the animation ends.
        onButtonNewChapter(chapterNo);
    } else {
        touch = "locked_chapter_touch";
    }
    if (const std::shared_ptr<ChapterButton>& button = m_ChapterButtons[chapterNo - 1]) {
        if (button->getTimeline() != nullptr) {
            button->getTimeline()->play(touch, false);
        }
    }
}

void LayerChapterList::onButtonNewChapter(int chapterNo) {
    std::shared_ptr<ChapterInfo> info = chapters()->getChapterInfo(m_GameMode, chapterNo);
    // Tested here as well as by the callers, because onButtonChapter also calls this for chapters
    // that are already open.
    if (info == nullptr || info->state != CHAPTER_STATE_UNLOCKABLE) {
        return;
    }
    if (LayerDebugView* view = debugView()) {
        view->outputDebugString(DEBUG_LOG_DETAIL, SUB_DEBUG_LOG_OUT_GAME,
                                "onButtonNewChapter() => chapterNo(%d)", chapterNo);
    }
    LayerBase::ArgumentMap arguments = {{"chapter", Util::Variant(chapterNo)}};
    LayerManager::getInstance()->Show("LayerUnlockChapterPopup", &arguments, LAYER_ZORDER_PRIORITY_NORMAL);
}

void LayerChapterList::showStageList(int chapterNo) {
    // The stage list is shown without arguments, so the chosen chapter is left in the
    // ChapterManager before the screen opens.
    chapters()->setLastPlayedChapterNo(chapterNo);
    LayerManager::getInstance()->Show(kStageListName, nullptr, LAYER_ZORDER_PRIORITY_NORMAL);
}

void LayerChapterList::onAniEndedClearedChapterButton(int chapterNo) {
    if (LayerDebugView* view = debugView()) {
        view->outputDebugString(DEBUG_LOG_DETAIL, SUB_DEBUG_LOG_OUT_GAME,
                                "onAniEndedClearedChapterButton() => chapterNo(%d)", chapterNo);
    }
    showStageList(chapterNo);
}

void LayerChapterList::onAniEndedLockedChapterButton(int chapterNo) {
    // A locked chapter leads to no other screen, so the blocker raised by the tap is lowered here
    // before the message appears.
    SetTouchBlockerVisible(false, "onButtonChapter");
    UI_ASSERT(chapterNo > 1, "the first chapter is locked");
    // The two texts are the tapped chapter and the one before it: a tap on chapter 5 passes "5"
    // and "4".
    LayerManager::PopupArguments arguments = {formatA("%d", chapterNo), formatA("%d", chapterNo - 1)};
    LayerManager::getInstance()->ShowPopup("locked_chapter", &arguments, nullptr, nullptr, "UI_OK",
                                           "UI_CANCEL");
}

void LayerChapterList::onAniEndedNewChapterButton(int chapterNo) {
    if (LayerDebugView* view = debugView()) {
        view->outputDebugString(DEBUG_LOG_DETAIL, SUB_DEBUG_LOG_OUT_GAME,
                                "onAniEndedNewChapterButton() => chapterNo(%d)", chapterNo);
    }
    // The state is read again because it may have changed during the animation. A chapter that is
    // still unlockable has had its popup from onButtonNewChapter, so nothing more opens; otherwise
    // its stage list does.
    std::shared_ptr<ChapterInfo> info = chapters()->getChapterInfo(m_GameMode, chapterNo);
    if (info == nullptr || info->state != CHAPTER_STATE_UNLOCKABLE) {
        showStageList(chapterNo);
    }
}
