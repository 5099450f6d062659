#pragma once

#include "data/DataDungeon.h"
#include "ui/LayerBase.h"

#include <array>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace engine {
class Node;
}

class GameRuleBase;
class ItemIcon;
class TextAnimatedDeltaNumber;
class UiCommonSmallButton;

// The popup that ends a cleared stage. Before it shows, it turns the score into one to three stars and
// records the clear in the progress, the play statistics and the quests, draws and saves the stage's
// rewards (one ticket more on a first clear). It counts the score up, sounds each star, asks for a
// store review after a three-star clear, and leads home, to the stage list, to a replay or to the next
// stage, the last three through a queued chain of screens.
class LayerAdventureClear : public LayerBase {
public:
    static constexpr int kStarCount = 3;

    static LayerAdventureClear* create();
    ~LayerAdventureClear() override;

    void SetupLayoutScene() override;
    // "game_rule": the stage's rule, which the in-game layer keeps alive; all the recording is done here.
    void SetData(ArgumentMap* arguments) override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // The tutorial's "SHOW_STAGE_LIST_FROM_INGAME_RESULT" goes to the stage list.
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void OnEnter() override;
    bool IsAddLayerCommon() override { return false; }

    void processAchievement();
    void processReward(bool firstClear);
    void updateUi();
    void playStarPointSound();
    void onButtonStageList();
    void onButtonNextStage();
    void onButtonReplay();

    // Empties the queue of screens to reopen and queues home, chapter list and stage list, and with
    // withReadyPopup the ready popup too, for the given stage; the defeat popup uses it as well.
    static void reserveStageShortcuts(GameMode mode, int chapterNo, StageDifficulty difficulty, int stageNo,
                                      bool withReadyPopup);

protected:
    LayerAdventureClear();
    friend class LayerBase;

private:
    GameMode m_GameMode = 2;
    int m_ChapterNo = -1;
    StageDifficulty m_Difficulty = 0;
    int m_StageNo = -1;
    int m_Score = 0;
    int m_Stars = 1;
    GameRuleBase* m_GameRule = nullptr;
    std::shared_ptr<DataDungeon> m_DataDungeon;
    std::shared_ptr<TextAnimatedDeltaNumber> m_ScoreCounter;
    float m_ScoreAnimationSeconds = 0.0f;
    std::shared_ptr<UiCommonSmallButton> m_HomeButton;
    std::shared_ptr<UiCommonSmallButton> m_StageListButton;
    std::shared_ptr<UiCommonSmallButton> m_NextStageButton;
    std::shared_ptr<UiCommonSmallButton> m_ReplayButton;
    // By the number of rewards a group shows, from 1.
    std::map<int, std::deque<std::shared_ptr<ItemIcon>>> m_RewardGroups;
    std::array<engine::Node*, kStarCount> m_StarNodes = {};
};
