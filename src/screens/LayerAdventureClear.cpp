/*
 * Turns a won stage into saved progress and shows the result. SetupLayoutScene has to run first,
 * because it collects the reward slots that SetData fills. SetData works out the stars, records
 * the clear, updates the quests and grants the rewards, in that order, since the later steps read
 * what the earlier ones stored. OnEnter only displays these values and starts the animation and
 * sounds. The buttons leave for the out-game scene, and all but the home button first reserve the
 * layers to open there.
 */
#include "screens/LayerAdventureClear.h"

#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "app/MyApplication.h"
#include "data/DataDungeon.h"
#include "data/DataItemSetList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "progress/ChapterManager.h"
#include "progress/QuestManager.h"
#include "progress/RatingReviewBridge.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "screens/AdventureRules.h"
#include "stage/GameRuleBase.h"
#include "ui/ItemIcon.h"
#include "ui/LayerManager.h"
#include "ui/TextAnimatedDeltaNumber.h"
#include "ui/UiAssert.h"
#include "ui/UiCommonSmallButton.h"
#include "ui/UiUtil.h"

#include <optional>
#include <vector>

namespace {

// When each earned star sounds, counted from the show.
constexpr float kStarSoundDelays[LayerAdventureClear::kStarCount] = {0.561f, 0.884f, 1.156f};

std::shared_ptr<ChapterManager> chapters() {
    return UserInfoManager::getInstance()->getChapterManager();
}

// The map holds an untyped pointer, so the cast can't be checked: the caller has to store a
// GameRuleBase pointer under this key. A missing map or key gives null.
GameRuleBase* ruleArgument(LayerBase::ArgumentMap* arguments) {
    if (arguments == nullptr) {
        return nullptr;
    }
    auto found = arguments->find("game_rule");
    return found != arguments->end() ? static_cast<GameRuleBase*>(found->second.GetVoidPtr()) : nullptr;
}

} // namespace

LayerAdventureClear* LayerAdventureClear::create() {
    return createAndInit<LayerAdventureClear>();
}

LayerAdventureClear::LayerAdventureClear() {
    m_CsbPath = "game_result/adventure_clear.csb";
    m_HasTimeline = true;
}

LayerAdventureClear::~LayerAdventureClear() = default;

void LayerAdventureClear::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    m_ScoreAnimationSeconds = ResourceManager::GetConstantFloat("GAME_CLEAR_SCORE_ANI_DURATION_SEC");
    if (engine::Node* scoreBack = root->getChildByName("img_score_bg")) {
        if (auto* value = scoreBack->getChildByName<engine::ui::Text>("text_value")) {
            m_ScoreCounter = TextAnimatedDeltaNumber::create(value, m_ScoreAnimationSeconds);
        }
    }
    UI_ASSERT(m_ScoreCounter != nullptr, "the score text is missing");
    // Each button is routed into OnBtnClick under its own callback name, so the names given below
    // must match the ones compared there. A missing node gives an empty pointer instead of a
    // button.
    const auto makeButton = [this, root](const char* node, const char* icon, const char* click) {
        engine::Node* found = root->getChildByName(node);
        UI_ASSERT(found != nullptr, node);
        if (found == nullptr) {
            return std::shared_ptr<UiCommonSmallButton>();
        }
        std::shared_ptr<UiCommonSmallButton> button = UiCommonSmallButton::create(found);
        button->setIconImage(icon);
        const std::string name = click;
        button->setClickCallback(
            this, [this, name](engine::Ref* sender) { OnBtnClick(sender, name, engine::Value()); });
        return button;
    };
    m_HomeButton = makeButton("csb_btn_home", "Home.png", "home");
    m_StageListButton = makeButton("csb_btn_stage_list", "LevelMenu.png", "stage_list");
    m_NextStageButton = makeButton("csb_btn_next_stage", "FastForward.png", "next_stage");
    m_ReplayButton = makeButton("csb_btn_replay", "Repeat.png", "replay");
    // The groups must be numbered from 1 without a gap, as the first missing number ends the
    // search: with groups 1, 2 and 4 in the layout, only 1 and 2 are found. Group n is expected to
    // have n slots, numbered 0 to n - 1.
    for (int n = 1;; ++n) {
        engine::Node* group = root->getChildByName(formatA("node_reward_%d", n));
        if (group == nullptr) {
            break;
        }
        std::deque<std::shared_ptr<ItemIcon>>& icons = m_RewardGroups[n];
        for (int k = 0; k < n; ++k) {
            engine::Node* slot = group->getChildByName(formatA("csb_reward_item_%d", k));
            UI_ASSERT(slot != nullptr, "a reward slot is missing");
            // A missing slot still takes its place as null, so that an icon's position keeps
            // matching the position of its reward.
            icons.push_back(slot != nullptr ? ItemIcon::create(slot) : nullptr);
        }
    }
    for (int i = 0; i < kStarCount; ++i) {
        m_StarNodes[i] = root->getChildByName(formatA("star_%d", i));
    }
    SetAnimationEndCallFunc("show", this, "");
}

// Changes the player's saved state, so it must run once for each result: a second call would grant
// another set of rewards. Without a rule or a stage row it returns before anything is recorded.
void LayerAdventureClear::SetData(ArgumentMap* arguments) {
    m_GameRule = ruleArgument(arguments);
    UI_ASSERT(m_GameRule != nullptr, "no game_rule");
    if (m_GameRule == nullptr) {
        return;
    }
    m_DataDungeon = m_GameRule->getDataDungeon();
    UI_ASSERT(m_DataDungeon != nullptr, "the rule has no stage row");
    if (m_DataDungeon == nullptr) {
        return;
    }
    m_Score = m_GameRule->getScore();
    // A clear earns at least one star. With a goal of 1000 and a two-star score of 600, a score of
    // 1000 gives 3, 600 gives 2 and 599 gives 1.
    m_Stars = AdventureRules::starsForScore(m_Score, m_DataDungeon->scoreGoal, m_DataDungeon->scoreStar2);

    std::shared_ptr<ChapterManager> model = chapters();
    // The stage is identified by what the chapter model last recorded as played; the rule supplies
    // only the score, the time and the stage row.
    m_GameMode = model->getLastPlayedGameMode();
    m_ChapterNo = model->getLastPlayedChapterNo();
    m_Difficulty = model->getLastPlayedStageDifficulty();
    m_StageNo = model->getLastPlayedStageNo();
    UI_ASSERT(m_GameMode != 2, "no game mode chosen");
    UI_ASSERT(m_ChapterNo >= 1 && m_StageNo >= 1, "no stage chosen");

    bool firstClear = false;
    // The model sets firstClear here, and processReward needs it for the extra ticket. The quests
    // also depend on this call, as they read the chapter's totals after it.
    model->updateDataByStageClear(m_GameMode, m_ChapterNo, m_Difficulty, m_StageNo, m_Stars, firstClear);
    // The cast drops the fraction of the elapsed time, so 83.9 is passed as 83.
    UserInfoManager::getInstance()->updateAdventureProperty(m_Difficulty, 1, true,
                                                            static_cast<int>(m_GameRule->getElapsedTime()));
    processAchievement();
    processReward(firstClear);
}

// Star and cleared-stage quests receive the current total, so repeating a stage does not count it
// twice. The play quest receives an increase of 1 for each clear.
void LayerAdventureClear::processAchievement() {
    std::shared_ptr<ChapterManager> model = chapters();
    std::shared_ptr<QuestManager> quests = UserInfoManager::getInstance()->getQuestManager();
    std::shared_ptr<ChapterInfo> chapter = model->getChapterInfo(m_GameMode, m_ChapterNo);
    quests->updateByConstValue(QUEST_COMPLETE_TYPE_CHAPTER_STARS,
                               chapter != nullptr ? chapter->totalStars : 0, m_ChapterNo);
    const int cleared = model->getClearedStageCount(m_GameMode, m_ChapterNo, m_Difficulty);
    // The difficulty is added to the first quest type of a series below, so a value outside the
    // range would address an unrelated type. Difficulty 2 selects the third type of each series.
    if (m_Difficulty < 0 || m_Difficulty > AdventureRules::MAX_DIFFICULTY) {
        UI_ASSERT(false, "a difficulty outside 0..3");
        return;
    }
    quests->updateByDeltaValue(
        static_cast<QuestCompleteType>(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_0 + m_Difficulty), 1, 0);
    quests->updateByConstValue(
        static_cast<QuestCompleteType>(QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_0 + m_Difficulty), cleared,
        m_ChapterNo);
}

void LayerAdventureClear::processReward(bool firstClear) {
    std::vector<RewardItemInfo> rewards;
    ResourceManager::getInstance()->m_DataItemSetList->GetRandomItemInfo(m_DataDungeon->rewardItemSet,
                                                                         rewards);
    // Empty draws go out before the ticket is added and the entries are counted, so they take up
    // no slot in the shown group.
    AdventureRules::dropEmptyDraws(rewards);
    if (firstClear) {
        AdventureRules::addFirstClearTicket(rewards);
    }
    // The map is ordered by group size, so its last key is the largest group. No groups at all
    // gives 0, and then nothing is shown but everything is still granted.
    const int largest = m_RewardGroups.empty() ? 0 : m_RewardGroups.rbegin()->first;
    const int shown = AdventureRules::shownGroupSize(static_cast<int>(rewards.size()), largest);
    for (const auto& [size, icons] : m_RewardGroups) {
        if (engine::Node* group = GetRootNode()->getChildByName(formatA("node_reward_%d", size))) {
            // Exactly one group is visible at a time. With groups 1 to 3 and four rewards, group 3
            // shows the first three, and the fourth is only granted.
            group->setVisible(size == shown);
        }
    }
    CUserManager* user = CEnv::getInstance()->getUserManager();
    std::deque<int> indexes;
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Amounts are added in place, so two entries of the same item both count. The indexes are
        // collected and handed over in one call once all amounts are up to date.
        user->getItemDb(rewards[i].itemIndex).amount += rewards[i].amount;
        indexes.push_back(rewards[i].itemIndex);
        // The comparison has to come first: with shown at 0 it stops the map's operator[] from
        // inserting an empty group 0.
        if (static_cast<int>(i) < shown && m_RewardGroups[shown][i] != nullptr) {
            m_RewardGroups[shown][i]->setData(rewards[i].itemIndex, rewards[i].amount);
        }
    }
    user->setMultipleItemData(indexes);
}

bool LayerAdventureClear::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                     const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "home") {
        ChangeScene(ENUM_SCENE_OUTGAME);
    } else if (callbackName == "stage_list") {
        onButtonStageList();
    } else if (callbackName == "next_stage") {
        onButtonNextStage();
    } else if (callbackName == "replay") {
        onButtonReplay();
    }
    return false;
}

bool LayerAdventureClear::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    if (message == nullptr || !message->CheckId(ActionGame::NotifyTutorialMessage::Id)) {
        return false;
    }
    const auto& tutorial = static_cast<const ActionGame::NotifyTutorialMessage&>(*message);
    if (!(tutorial.m_Text == "SHOW_STAGE_LIST_FROM_INGAME_RESULT")) {
        return false;
    }
    // The tutorial takes the same path as the stage list button, and the step is reported as ended
    // only after the scene change was requested.
    onButtonStageList();
    TutorialManager::PostTutorialStepEndMessage("SHOW_STAGE_LIST_FROM_INGAME_RESULT");
    return true;
}

void LayerAdventureClear::OnEnter() {
    LayerBase::OnEnter();
    SetTouchBlockerVisible(false, "button");
    updateUi();
    // Started right before the animation is played, because the sound delays are measured from
    // that moment.
    playStarPointSound();
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerAdventureClear::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
        TutorialManager* tutorial = TutorialManager::getInstance();
        tutorial->CheckTutorial(TUTORIAL_START_TYPE_STAGE_CLEAR, "", false);
        // SetData may have returned before a stage row was found, so the pointer is checked here.
        tutorial->CheckTutorial(
            TUTORIAL_START_TYPE_STAGE_CLEAR_STAGE,
            m_DataDungeon != nullptr ? m_DataDungeon->stageKey.AsStdString() : std::string(), false);
    }
    if (AdventureRules::asksForReview(m_GameMode, m_Stars, {m_ChapterNo, m_Difficulty, m_StageNo})) {
        RatingReviewBridge::getInstance()->showReviewRequestPopup(false);
    }
}

void LayerAdventureClear::updateUi() {
    engine::Node* root = GetRootNode();
    if (auto* title = root->getChildByName<engine::ui::Text>("text_chapter_stage")) {
        title->setString(formatA("%d - %d", m_ChapterNo, m_StageNo));
    }
    if (auto* difficulty = root->getChildByName<engine::ui::Text>("text_difficulty")) {
        difficulty->setString(ResourceManager::GetUiString(formatA("UI_DIFFICULTY_%d", m_Difficulty)));
        difficulty->setTextColor(UiUtil::getColor4bByDifficuly(m_Difficulty));
    }
    if (m_ScoreCounter != nullptr) {
        // The counter is put back to 0 before each run, so the score counts up from 0 to the final
        // value.
        m_ScoreCounter->setInitialNumer(0);
        m_ScoreCounter->showAnimation(m_Score);
    }
    for (int i = 0; i < kStarCount; ++i) {
        if (m_StarNodes[i] != nullptr) {
            // Stars fill from index 0: two stars show star_0 and star_1 and hide star_2.
            m_StarNodes[i]->setVisible(i < m_Stars);
        }
    }
}

void LayerAdventureClear::playStarPointSound() {
    // The limit of kStarCount keeps the index inside the delay table. The callback captures
    // nothing, so it does not depend on this layer's members.
    for (int i = 0; i < kStarCount && i < m_Stars; ++i) {
        CallFuncAfterDelay([] { CSoundManager::getInstance()->playEffect("star_point.mp3", false, 1.0f); },
                           kStarSoundDelays[i], false);
    }
}

// Lists the layers the out-game scene is to open, outermost first. It has to be called before
// ChangeScene, and it drops earlier reservations so that old entries don't mix with the new ones.
void LayerAdventureClear::reserveStageShortcuts(GameMode mode, int chapterNo, StageDifficulty difficulty,
                                                int stageNo, bool withReadyPopup) {
    UserInfoManager* progress = UserInfoManager::getInstance();
    progress->CleanUpReservedShortcutInfo();
    LayerBase::ArgumentMap stage = {
        {"game_mode", Util::Variant(mode)},
        {"chapter", Util::Variant(chapterNo)},
        {"difficulty", Util::Variant(difficulty)},
        {"stage", Util::Variant(stageNo)},
    };
    // Only this first entry carries the stage. The leading flag is true while another entry
    // follows: the stage list route passes true, true, false, and the replay route true, true,
    // true, false.
    progress->AddReservedShortcutInfo(true, "LayerHome", &stage);
    progress->AddReservedShortcutInfo(true, "LayerChapterList", nullptr);
    progress->AddReservedShortcutInfo(withReadyPopup, "LayerStageList", nullptr);
    if (withReadyPopup) {
        progress->AddReservedShortcutInfo(false, "LayerAdventureReadyPopup", nullptr);
    }
}

void LayerAdventureClear::onButtonStageList() {
    reserveStageShortcuts(m_GameMode, m_ChapterNo, m_Difficulty, m_StageNo, false);
    ChangeScene(ENUM_SCENE_OUTGAME);
}

void LayerAdventureClear::onButtonReplay() {
    reserveStageShortcuts(m_GameMode, m_ChapterNo, m_Difficulty, m_StageNo, true);
    ChangeScene(ENUM_SCENE_OUTGAME);
}

void LayerAdventureClear::onButtonNextStage() {
    std::shared_ptr<ChapterManager> model = chapters();
    const GameMode mode = m_GameMode;
    // A StageRef has no game mode, so the lambda adds the current one to each lookup. After
    // chapter 2, stage 10, it is asked about stage 11 of chapter 2 first.
    const std::optional<AdventureRules::StageRef> next =
        AdventureRules::nextStage({m_ChapterNo, m_Difficulty, m_StageNo}, model->getMaxReleasedChapterNo(0),
                                  [&model, mode](const AdventureRules::StageRef& s) {
                                      return model->isStageExist(mode, s.chapter, s.difficulty, s.stage);
                                  });
    if (!next) {
        // The scene stays in this case, so the blocker is lifted to let the player choose another
        // button.
        SetTouchBlockerVisible(false, "button");
        LayerManager::getInstance()->ShowPopup("has_no_next_stage", nullptr, nullptr, "UI_OK", "UI_CANCEL");
        return;
    }
    // The mode stays the same, while chapter and difficulty may both differ from the stage just
    // played.
    reserveStageShortcuts(m_GameMode, next->chapter, next->difficulty, next->stage, true);
    ChangeScene(ENUM_SCENE_OUTGAME);
}
