#pragma once

#include "engine/video/VideoPlayer.h"

// The game's video player widget, the one the tutorial video popup plays its videos in.
class CVideoPlayer : public engine::ui::VideoPlayer {
public:
    // Null when the widget can't be set up.
    static CVideoPlayer* create();
    ~CVideoPlayer() override;

protected:
    CVideoPlayer() = default;
};
