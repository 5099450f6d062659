#pragma once

#include "idle_battle/framework/CBaseScene.h"

namespace engine {
class Scene;
}

// The first screen of the idle battle: the maker's name fades in, and three seconds after the screen
// has come in the game moves on to the notice (while starts with the notice remain), else to the
// prologue until it has been seen, else to the intro. It takes no touches. After a failed assertion
// it closes the game instead, a second after it was set up.
class CLogoScene : public CBaseScene {
public:
    static constexpr const char* kRecordName = "logo";
    // The key-value store's count of starts that still show the notice, and the prologue-seen flag.
    static constexpr const char* kNoticeCountKey = "notice_v1_31";
    static constexpr const char* kHidePrologueKey = "hide_prologue";
    static constexpr int kNoticeStarts = 3;
    static constexpr int kCrossFade = 7;
    static constexpr float kCrossFadeSeconds = 0.3f;

    static CLogoScene* create();
    static engine::Scene* createScene();
    ~CLogoScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;

    void replaceToNoticeScene();
    void replaceToPrologueScene();
    void replaceToIntroScene();
    void terminateApp();

protected:
    CLogoScene() = default;
};
