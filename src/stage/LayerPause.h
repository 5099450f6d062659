#pragma once

#include "engine/input/EventKeyboard.h"
#include "ui/LayerBase.h"

#include <memory>
#include <string>

namespace engine {
namespace ui {
class Text;
}
} // namespace engine

class UiCommonLongButton;

// The popup over a paused stage: it names the stage and its difficulty and offers to resume, to
// restart (by going back out to the stage's ready popup, where tickets are paid again) or to quit to
// the out-game screens. The stage stays frozen until it closes.
class LayerPause : public LayerBase {
public:
    static LayerPause* create();

    ~LayerPause() override;

    void SetupLayoutScene() override;
    void OnEnter() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    void onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event* event) override;

    void onButtonResume();
    void onButtonRestart();
    void onButtonQuit();

protected:
    friend class LayerBase;
    LayerPause();

private:
    // A long button on the named node, reporting its clicks under the callback name.
    std::shared_ptr<UiCommonLongButton>
    makeButton(const std::string& nodeName, const std::string& callbackName, const std::string& textKey);
    void fitDifficultyBack();

    engine::ui::Text* _stageText = nullptr;
    engine::ui::Text* _difficultyText = nullptr;
    engine::Node* _difficultyBack = nullptr; // the dark pill the difficulty sits on
    std::shared_ptr<UiCommonLongButton> _resumeButton;
    std::shared_ptr<UiCommonLongButton> _restartButton;
    std::shared_ptr<UiCommonLongButton> _quitButton;
};
