#pragma once

#include "idle_battle/framework/CBaseScene.h"

#include <string>

namespace engine {
class Scene;
}

namespace drive {

// IdleShowcase is a screen of the driver's own, at the idle battle's 1280 x 720 design size, that puts
// the idle-battle screen framework on show as its record file builds it: menus with pressed and
// selected pictures, a round menu that ignores its transparent corners, a gem to drag onto its slot, a
// list of rows, a blinking toggle, swipes, and a question box. A line at the bottom tells what the
// framework last reported.
class IdleShowcase : public CBaseScene {
public:
    static constexpr const char* kSceneName = "idle_showcase";

    static IdleShowcase* create();
    // A new engine scene holding the showcase.
    static engine::Scene* createScene();

    bool init() override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;
    void procDragAndDropedObject(const std::string& name, const engine::Vec2& position) override;
    void gestureIsRecognized(enGestureType type) override;

private:
    IdleShowcase() = default;
    void report(const std::string& key);
};

// Makes the environment ready for the idle-battle screens as the driver runs them: the 1280 x 720
// design size, the prepared level tables and the string table. False, with the reason, when the table cannot
// be read.
bool prepareIdleBattle(std::string& error);

} // namespace drive
