#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Animation.h"

namespace engine {

class Sprite;

// Animate plays an Animation on a Sprite: it shows the first frame as it starts and each frame for the
// animation's delay, through all of
// its loops, and ends on the last frame (or on the frame the sprite had before, when the animation asks
// for that). Wrapped in RepeatForever it loops for as long as it runs. On a target that is not a sprite
// it only takes its time.
class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);

    Animation* getAnimation() const { return _animation.get(); }
    // The index of the frame now shown, or -1 when not running on a sprite.
    int getCurrentFrameIndex() const { return _shown; }

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    Animate() = default;

    RefPtr<Animation> _animation;
    RefPtr<SpriteFrame> _originalFrame;
    Sprite* _sprite = nullptr;
    int _shown = -1;
};

} // namespace engine
