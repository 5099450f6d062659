#pragma once

#include "idle_battle/framework/CBaseScene.h"

namespace engine {
class Scene;
}

// The notice page shown on the first starts of the idle battle. A second after it has come in, a
// blinking "TAP TO START" appears and touches start to count; a tap uses up one of the starts that
// show the notice and moves on to the prologue, or to the intro once the prologue has been seen.
class CNoticeScene : public CBaseScene {
public:
    static constexpr const char* kRecordName = "notice";
    // How far above the bottom edge the tap line sits.
    static constexpr float kTapLineRaise = 70.0f;

    static CNoticeScene* create();
    static engine::Scene* createScene();
    ~CNoticeScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void replaceToPrologueScene();
    void replaceToIntroScene();

protected:
    CNoticeScene() = default;
};
