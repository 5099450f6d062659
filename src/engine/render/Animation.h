#pragma once

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/render/SpriteFrame.h"

#include <vector>

namespace engine {

// Animation is a list of sprite frames shown one after another, each for the same time, a number of
// times over. It holds no target: an Animate action plays it on a sprite, and several sprites may play
// one animation at once.
class Animation : public Ref {
public:
    static Animation* create();
    // delayPerUnit is the seconds each frame shows; loops is how many times the list plays (at least 1).
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);

    // A null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return _frames; }
    void setDelayPerUnit(float seconds);
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setLoops(unsigned loops);
    unsigned getLoops() const { return _loops; }
    // Whether the sprite gets back the frame it showed before, once the animation ends or is stopped.
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    // Seconds of all loops.
    float getDuration() const;

private:
    Animation() = default;

    std::vector<RefPtr<SpriteFrame>> _frames;
    float _delayPerUnit = 0.0f;
    unsigned _loops = 1;
    bool _restoreOriginalFrame = false;
};

} // namespace engine
