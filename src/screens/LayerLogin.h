#pragma once

#include "progress/LayerBaseGpgService.h"

#include <string>

namespace engine::ui {
class Button;
class ListView;
class LoadingBar;
class Text;
class Widget;
} // namespace engine::ui

// An older sign-in screen, registered but opened by no screen: it signs in to the games service, loads
// the saved game and opens the out-game scene, listing each step with a check mark beside a progress
// bar that only rises. A guest record goes straight on.
class LayerLogin : public LayerBaseGpgService {
public:
    static LayerLogin* create();
    ~LayerLogin() override;

    void SetupLayoutScene() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    void OnEnter() override;
    // Stops the dots and the bar.
    void onExit() override;

    // Raises the target and lists the step "Step <n>. <text of key>".
    void setLoadingProgress(float percent, const std::string& key);
    void showNextLayer();

    // The highest target reached in this run, the number of the next step, and the next dots text.
    static inline float _maxProgressTarget = -1.0f;
    static inline int _stepCount = 1;
    static inline int _dotsIndex = 0;

protected:
    LayerLogin();
    friend class LayerBase;

private:
    // Every 0.5 s: the games service's sign-in, then the saved game's load.
    void checkGpgConnectionStatus(float dt);
    void checkGpgSavedGamesStatus(float dt);
    void updateDots(float dt);
    void updateLoadingBar(float dt);

    engine::ui::Button* m_LoginButton = nullptr;
    engine::ui::Button* m_GuestButton = nullptr;
    engine::ui::LoadingBar* m_ProgressBar = nullptr;
    engine::ui::ListView* m_HistoryList = nullptr;
    engine::ui::Text* m_DotsLabel = nullptr;
    float m_ProgressTarget = 0.0f;
    // The list's designed first row, copied for every step; retained.
    engine::ui::Widget* m_HistoryRowTemplate = nullptr;
};
