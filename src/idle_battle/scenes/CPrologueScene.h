#pragma once

#include "idle_battle/framework/CBaseScene.h"

#include <cstdint>
#include <vector>

namespace engine {
class Label;
class Scene;
} // namespace engine

// The idle battle's story, told once: its texts ("text_0", "text_1", ...) are typed one after the
// other over a background ("bg_0", "bg_1", ...) that changes after the third and the seventh text, and
// after the last text the five heroes ("character_0" to "character_4") step in one by one. At a page
// break or at the end a tap, or three seconds, turns the page or moves on to the intro; from then on
// the prologue is not shown again.
//
// Every delayed step carries the step token it was scheduled with and does nothing once the token has
// moved on, so that of a tap and a pending timer only the first counts.
class CPrologueScene : public CBaseScene {
public:
    static constexpr const char* kRecordName = "prologue";
    static constexpr float kTypingInterval = 0.09f;
    static constexpr int kCharacterCount = 5;

    static CPrologueScene* create();
    static engine::Scene* createScene();
    ~CPrologueScene() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void showNextStoryObject(int32_t token);
    void typingIsEnded();
    void showNextPage(int32_t token);
    void replaceToIntroScene(int32_t token);

    int32_t getObjectIndex() const { return _objectIndex; }
    int32_t getLastTextIndex() const { return _lastTextIndex; }
    int32_t getStepToken() const { return _stepToken; }
    int32_t getBackgroundIndex() const { return _backgroundIndex; }

protected:
    CPrologueScene() = default;

private:
    // Schedules step after seconds with a new token.
    void scheduleStep(float seconds, void (CPrologueScene::*step)(int32_t));

    int32_t _objectIndex = 0;
    // No text at all leaves it below the first index, and the heroes come at once.
    int32_t _lastTextIndex = -1;
    int32_t _stepToken = 0;
    int32_t _backgroundIndex = 0;
    std::vector<engine::Label*> _textLabels;
};
