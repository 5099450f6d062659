#pragma once

#include "data/DataDungeon.h"
#include "ui/LayerBase.h"

#include <memory>
#include <string>

class GameRuleBase;
class ItemIcon;
class UiCommonSmallButton;

// The popup that ends a lost stage. Before it shows, it records the play as a defeat in the
// statistics and the quests and grants one consolation reward that grows with the time survived; it
// leads home, to the stage list or to a replay, with the same chains of screens as after a clear.
class LayerAdventureDefeat : public LayerBase {
public:
    static LayerAdventureDefeat* create();
    ~LayerAdventureDefeat() override;

    void SetupLayoutScene() override;
    // "game_rule": the stage's rule, which the in-game layer keeps alive; all the recording is done here.
    void SetData(ArgumentMap* arguments) override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // Takes no message.
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override { return false; }
    void OnEnter() override;
    bool IsAddLayerCommon() override { return false; }

    void processAchievement();
    void processReward();
    void updateUi();
    void onButtonStageList();
    void onButtonReplay();

protected:
    LayerAdventureDefeat();
    friend class LayerBase;

private:
    GameMode m_GameMode = 2;
    int m_ChapterNo = -1;
    StageDifficulty m_Difficulty = 0;
    int m_StageNo = -1;
    GameRuleBase* m_GameRule = nullptr;
    std::shared_ptr<DataDungeon> m_DataDungeon;
    std::shared_ptr<UiCommonSmallButton> m_HomeButton;
    std::shared_ptr<UiCommonSmallButton> m_StageListButton;
    std::shared_ptr<UiCommonSmallButton> m_ReplayButton;
    std::shared_ptr<ItemIcon> m_RewardIcon;
};
