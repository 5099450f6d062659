#pragma once

#include "ui/LayerBase.h"

#include <functional>
#include <string>

// A layer that only shows a layout file and plays its timeline: an animated child of another layer.
class LayerAnimation : public LayerBase {
public:
    using EndCallback = std::function<void()>;
    using ClickCallback = std::function<void(engine::Ref* sender)>;

    static LayerAnimation* create(const std::string& csbPath);
    ~LayerAnimation() override;

    void PlayEx(const std::string& animationName, bool loop);
    void PlayAndCallEndFrameCallback(EndCallback callback);
    void PlayAndCallEndFrameCallback(const std::string& animationName, EndCallback callback);
    void ClickControlCallback(const std::string& nodeName, ClickCallback callback);

    // Nothing to look up: the layout is only played.
    void SetupLayoutScene() override {}
    // Nothing to do at the end of the first play.
    virtual void OnFirstAniEndCallback() {}
    void OnEnter() override;
    // No tooltip or top bar to restore.
    void OnResume() override {}
    bool IsOnResumeCallHide() override { return false; }

protected:
    LayerAnimation();
    friend class LayerBase;

private:
    EndCallback m_EndCallback;
};
