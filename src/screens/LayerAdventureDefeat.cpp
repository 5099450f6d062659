/*
 * Drives the screen after a lost stage, from recording the defeat to leaving the scene.
 * SetupLayoutScene has to run before SetData, because SetData fills the reward icon made there.
 * SetData takes the rule, reads which stage was played from the ChapterManager, then records the
 * play, the quest step and the reward, so each further call would record them again. OnEnter
 * writes the texts and starts the "show" animation with touches blocked until OnAniEnded. The
 * buttons all end in the out-game scene and differ in the screens queued beforehand.
 */
#include "screens/LayerAdventureDefeat.h"

#include "app/MyApplication.h"
#include "data/DataDungeon.h"
#include "data/DataItemSetList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "progress/ChapterManager.h"
#include "progress/QuestManager.h"
#include "progress/UserInfoManager.h"
#include "progress/UserManagerHelper.h"
#include "screens/AdventureRules.h"
#include "screens/LayerAdventureClear.h"
#include "stage/GameRuleBase.h"
#include "ui/ItemIcon.h"
#include "ui/UiAssert.h"
#include "ui/UiCommonSmallButton.h"
#include "ui/UiUtil.h"

#include <vector>

LayerAdventureDefeat* LayerAdventureDefeat::create() {
    return createAndInit<LayerAdventureDefeat>();
}

LayerAdventureDefeat::LayerAdventureDefeat() {
    m_CsbPath = "game_result/adventure_defeat.csb";
    m_HasTimeline = true;
}

LayerAdventureDefeat::~LayerAdventureDefeat() = default;

void LayerAdventureDefeat::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    const auto makeButton = [this, root](const char* node, const char* icon, const char* click) {
        engine::Node* found = root->getChildByName(node);
        UI_ASSERT(found != nullptr, node);
        // A missing node yields an empty pointer, so the other buttons are still made and the
        // member for this one stays null.
        if (found == nullptr) {
            return std::shared_ptr<UiCommonSmallButton>();
        }
        std::shared_ptr<UiCommonSmallButton> button = UiCommonSmallButton::create(found);
        button->setIconImage(icon);
        // The callback outlives this call, so it captures its own string by value.
        const std::string name = click;
        button->setClickCallback(
            this, [this, name](engine::Ref* sender) { OnBtnClick(sender, name, engine::Value()); });
        return button;
    };
    m_HomeButton = makeButton("csb_btn_home", "Home.png", "home");
    m_StageListButton = makeButton("csb_btn_stage_list", "LevelMenu.png", "stage_list");
    m_ReplayButton = makeButton("csb_btn_replay", "Repeat.png", "replay");
    engine::Node* reward = root->getChildByName("csb_reward_item");
    UI_ASSERT(reward != nullptr, "csb_reward_item is missing");
    if (reward != nullptr) {
        m_RewardIcon = ItemIcon::create(reward);
    }
    // OnAniEnded waits for this name before it lifts the blocker that OnEnter raises.
    SetAnimationEndCallFunc("show", this, "");
}

void LayerAdventureDefeat::SetData(ArgumentMap* arguments) {
    // Cleared first, so a call without "game_rule" cannot go on with the rule of an earlier call.
    m_GameRule = nullptr;
    if (arguments != nullptr) {
        if (auto found = arguments->find("game_rule"); found != arguments->end()) {
            m_GameRule = static_cast<GameRuleBase*>(found->second.GetVoidPtr());
        }
    }
    UI_ASSERT(m_GameRule != nullptr, "no game_rule");
    if (m_GameRule == nullptr) {
        return;
    }
    m_DataDungeon = m_GameRule->getDataDungeon();
    UI_ASSERT(m_DataDungeon != nullptr, "the rule has no stage row");
    if (m_DataDungeon == nullptr) {
        return;
    }
    // The arguments carry no stage numbers. They come from the last played stage, whose number the
    // ready popup stores when the stage starts.
    std::shared_ptr<ChapterManager> model = UserInfoManager::getInstance()->getChapterManager();
    m_GameMode = model->getLastPlayedGameMode();
    m_ChapterNo = model->getLastPlayedChapterNo();
    m_Difficulty = model->getLastPlayedStageDifficulty();
    m_StageNo = model->getLastPlayedStageNo();
    UI_ASSERT(m_GameMode != 2, "no game mode chosen");
    UI_ASSERT(m_ChapterNo >= 1 && m_StageNo >= 1, "no stage chosen");
    // Needs m_Difficulty from the lines above. The cast drops fractions: 75.9 seconds are recorded
    // as 75.
    UserInfoManager::getInstance()->updateAdventureProperty(m_Difficulty, 1, false,
                                                            static_cast<int>(m_GameRule->getElapsedTime()));
    processAchievement();
    processReward();
}

void LayerAdventureDefeat::processAchievement() {
    // The quest type is the base value plus the difficulty, so difficulty 2 gives
    // QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_0 + 2. A number out of range would land on some other
    // quest type.
    if (m_Difficulty < 0 || m_Difficulty > AdventureRules::MAX_DIFFICULTY) {
        UI_ASSERT(false, "a difficulty outside 0..3");
        return;
    }
    UserInfoManager::getInstance()->getQuestManager()->updateByDeltaValue(
        static_cast<QuestCompleteType>(QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_0 + m_Difficulty), 1, 0);
}

void LayerAdventureDefeat::processReward() {
    std::vector<RewardItemInfo> rewards;
    ResourceManager::getInstance()->m_DataItemSetList->GetRandomItemInfo(m_DataDungeon->rewardItemSet,
                                                                         rewards);
    // Has to come before the size test and front(), which work on the entries that are left.
    AdventureRules::dropEmptyDraws(rewards);
    engine::Node* group = GetRootNode()->getChildByName("node_reward_1");
    // With no entry, or more than two, the group is hidden and nothing is saved. Of two entries
    // the first alone is shown and granted.
    if (rewards.empty() || rewards.size() > 2) {
        UI_ASSERT(false, "a defeat reward list of other than one or two entries");
        if (group != nullptr) {
            group->setVisible(false);
        }
        return;
    }
    if (group != nullptr) {
        group->setVisible(true);
    }
    const RewardItemInfo& first = rewards.front();
    // Worked out once and used for both the icon and the save, so the player gets the amount
    // shown.
    const int amount = AdventureRules::defeatRewardAmount(m_GameRule->getElapsedTime(),
                                                          m_DataDungeon->timeLimit, first.amount);
    if (m_RewardIcon != nullptr) {
        m_RewardIcon->setItemCountVisibleMode(true, false);
        m_RewardIcon->setData(first.itemIndex, amount);
    }
    // Does not depend on the icon or the group: the reward is granted even if the layout lacks
    // them.
    UserManagerHelper::saveItemData(first.itemIndex, amount);
}

bool LayerAdventureDefeat::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                      const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "home") {
        // Home queues no screens, unlike the other two buttons.
        ChangeScene(ENUM_SCENE_OUTGAME);
    } else if (callbackName == "stage_list") {
        onButtonStageList();
    } else if (callbackName == "replay") {
        onButtonReplay();
    }
    return false;
}

void LayerAdventureDefeat::OnEnter() {
    LayerBase::OnEnter();
    SetTouchBlockerVisible(false, "button");
    updateUi();
    // Touches stay blocked until OnAniEnded reports the end of "show", so no button can be pressed
    // during the animation.
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerAdventureDefeat::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    }
}

void LayerAdventureDefeat::updateUi() {
    engine::Node* root = GetRootNode();
    if (auto* title = root->getChildByName<engine::ui::Text>("text_chapter_stage")) {
        title->setString(formatA("%d - %d", m_ChapterNo, m_StageNo));
    }
    if (auto* difficulty = root->getChildByName<engine::ui::Text>("text_difficulty")) {
        difficulty->setString(ResourceManager::GetUiString(formatA("UI_DIFFICULTY_%d", m_Difficulty)));
        difficulty->setTextColor(UiUtil::getColor4bByDifficuly(m_Difficulty));
    }
}

void LayerAdventureDefeat::onButtonStageList() {
    // The queue has to be filled before the scene change. With false it ends at the stage list.
    LayerAdventureClear::reserveStageShortcuts(m_GameMode, m_ChapterNo, m_Difficulty, m_StageNo, false);
    ChangeScene(ENUM_SCENE_OUTGAME);
}

void LayerAdventureDefeat::onButtonReplay() {
    // With true the queue also holds the ready popup, which takes its own entry off in OnEnter.
    LayerAdventureClear::reserveStageShortcuts(m_GameMode, m_ChapterNo, m_Difficulty, m_StageNo, true);
    ChangeScene(ENUM_SCENE_OUTGAME);
}
