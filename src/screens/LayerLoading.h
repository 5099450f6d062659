#pragma once

#include "ui/LayerBase.h"

#include <memory>
#include <string>

namespace engine::ui {
class ImageView;
class LoadingBar;
class Text;
} // namespace engine::ui

// The loading screen between two scenes, and the hidden loading overlay of every scene. It shows one
// loading tip, fills its bar by one percent a frame once its entry animation has ended, and then
// posts "START_NEXT_SCENE", on which the loading scene opens the scene it was made for.
class LayerLoading : public LayerBase {
public:
    static LayerLoading* create();

    // Moves on to the next tip, back to the first after the last: each loading screen of a run shows
    // the tip after the previous one's.
    static void setNextTipIndex();

    void SetupLayoutScene() override;
    void OnEnter() override;
    void OnAniEnded(const std::string& name) override;
    // Takes no message.
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override { return false; }
    void update(float dt) override;

    // The tip shown; the tips are counted once a run (the keys "LOADING_TIP_<n>" from 0 without gaps).
    static inline int _tipIndex = -1;
    static inline int _maxTipCount = 0;

protected:
    LayerLoading();
    friend class LayerBase;

private:
    engine::ui::Text* m_PercentLabel = nullptr;
    engine::ui::LoadingBar* m_ProgressBar = nullptr;
    engine::ui::ImageView* m_LoadingImage = nullptr;
    engine::ui::Text* m_TipLabel = nullptr;
    int m_Percent = 0;
    bool m_IsRunning = false;
};
