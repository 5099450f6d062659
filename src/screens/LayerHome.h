#pragma once

#include "data/DataDungeon.h"
#include "engine/input/EventKeyboard.h"
#include "progress/LayerBaseGpgService.h"

#include <memory>
#include <string>

namespace engine {
class Event;
namespace ui {
class Button;
}
} // namespace engine
namespace ens {
class ShatterSprite;
}

class UiCommonSmallButton;

// The home screen, main layer of the out-game scene: the title in the app's language, a play button
// that shatters and opens the chapter list, and a settings button. On entry it starts the games
// service, follows a queued chain of screens back to where the player left, and asks for the
// tutorials that start at home. The back key closes the top popup or asks whether to quit.
class LayerHome : public LayerBaseGpgService {
public:
    static LayerHome* create();

    void SetupLayoutScene() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // The open popups first, then the base; the tutorial's "SHOW_CHAPTER_LIST" presses play.
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;
    // The play button back and the shatter sprite clear, after a popup above has closed.
    void OnResume() override;
    void OnEnter() override;
    // The back key closes the top popup, or else asks whether to quit.
    void onKeyReleased(engine::EventKeyboard::KeyCode keyCode, engine::Event* event) override;

    // Remembers the game mode and opens the chapter list.
    void showGame(GameMode mode);
    void onButtonSetting();
    void onButtonPlay();

protected:
    LayerHome();
    friend class LayerBase;

private:
    std::shared_ptr<UiCommonSmallButton> m_SettingButton;
    engine::ui::Button* m_PlayButton = nullptr;
    ens::ShatterSprite* m_ShatterSprite = nullptr;
};
