#pragma once

#include "data/DataDungeon.h"
#include "ui/LayerBase.h"

#include <array>
#include <memory>
#include <string>

namespace engine::ui {
class Button;
}

class StageButton;

// The ten stages of one difficulty of the chosen chapter, with arrows between the four difficulties;
// an open or cleared stage opens the ready popup. Chapter, difficulty and stage come from the chapter
// model, which the chapter list and the arrows keep current. It carries the top bar, titled with the
// chapter and the difficulty.
class LayerStageList : public LayerBase {
public:
    static constexpr int kStageCount = 10;

    static LayerStageList* create();
    ~LayerStageList() override;

    void SetupLayoutScene() override;
    // Takes no arguments.
    void SetData(ArgumentMap*) override {}
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // The tutorial's "SHOW_ADVENTURE_READY_POPUP", "MAKE_LOWER_STAGE_DIFFICULTY" and
    // "MAKE_HIGHER_STAGE_DIFFICULTY".
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void OnResume() override;
    void OnEnter() override;
    bool IsAddLayerCommon() override { return true; }
    bool IsBackLayerHide() override { return true; }

    void onButtonStage(int stageNo);
    void onButtonPrevDifficuly();
    void onButtonNextDifficuly();
    void onButtonLeftArrowBegin();
    void onButtonRightArrowBegin();
    void onButtonLeftArrowEnd();
    void onButtonRightArrowEnd();
    // Every stage of the current difficulty is cleared.
    bool checkRightArrowAvailable();
    void onAniEndedLockedStageButton(int stageNo);
    void updateTitle();
    void updateStageButtons();
    void updateArrowButtons();

protected:
    LayerStageList();
    friend class LayerBase;

private:
    // Index n - 1 for stage n.
    std::array<std::shared_ptr<StageButton>, kStageCount> m_StageButtons;
    GameMode m_GameMode = 2;
    int m_ChapterNo = -1;
    StageDifficulty m_Difficulty = 0;
    engine::ui::Button* m_LeftArrow = nullptr;
    engine::ui::Button* m_RightArrow = nullptr;
};
