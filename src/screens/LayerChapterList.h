#pragma once

#include "data/DataDungeon.h"
#include "ui/LayerBase.h"

#include <array>
#include <memory>
#include <string>

class ChapterButton;

// The chapter map of a game mode: forty chapter buttons in a scroll view. An open or cleared chapter
// opens its stage list, the chapter that can be unlocked next opens the unlock popup, a locked one
// says which chapter comes first. On entry it hands a waiting quest reward to the tutorial and follows
// a queued chain of screens on to the stage list. It carries the top bar, titled with the game mode.
class LayerChapterList : public LayerBase {
public:
    static constexpr int kChapterCount = 40;

    static LayerChapterList* create();
    ~LayerChapterList() override;

    void SetupLayoutScene() override;
    // Takes no arguments.
    void SetData(ArgumentMap*) override {}
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // The tutorial's "SHOW_STAGE_LIST" taps the chapter it names.
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    void OnResume() override;
    void OnEnter() override;
    bool IsAddLayerCommon() override { return true; }
    bool IsBackLayerHide() override { return true; }

    void updateChapterButtons();
    void onButtonChapter(int chapterNo);
    void onButtonNewChapter(int chapterNo);
    void showStageList(int chapterNo);
    void onAniEndedClearedChapterButton(int chapterNo);
    void onAniEndedLockedChapterButton(int chapterNo);
    void onAniEndedNewChapterButton(int chapterNo);

protected:
    LayerChapterList();
    friend class LayerBase;

private:
    // Index n - 1 for chapter n.
    std::array<std::shared_ptr<ChapterButton>, kChapterCount> m_ChapterButtons;
    GameMode m_GameMode = 2;
};
