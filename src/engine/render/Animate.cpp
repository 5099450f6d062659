#include "engine/render/Animate.h"

#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Progress is a float sum of frame times; a frame boundary reached exactly must not read as just before it.
constexpr float kBoundarySlack = 1e-4f;

} // namespace

Animate* Animate::create(Animation* animation) {
    if (animation == nullptr) {
        return nullptr;
    }
    auto* animate = new Animate();
    animate->_animation = animation;
    animate->initWithDuration(animation->getDuration());
    animate->autorelease();
    return animate;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The animation's length may have changed since this action was made.
    _duration = _animation->getDuration();
    _sprite = dynamic_cast<Sprite*>(target);
    _originalFrame = _sprite != nullptr ? _sprite->getSpriteFrame() : nullptr;
    _shown = -1;
    // The first frame shows from the start, so that every frame stays up for the same time.
    update(0.0f);
}

void Animate::stop() {
    if (_sprite != nullptr && _animation->getRestoreOriginalFrame() && _originalFrame) {
        _sprite->setSpriteFrame(_originalFrame.get());
    }
    _sprite = nullptr;
    _originalFrame = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) {
    const auto& frames = _animation->getFrames();
    if (_sprite == nullptr || frames.empty()) {
        return;
    }
    const int count = static_cast<int>(frames.size());
    const float units = t * static_cast<float>(count) * static_cast<float>(_animation->getLoops());
    // The end shows the last frame, not the first of a loop that never starts.
    const int index = t >= 1.0f ? count - 1 : static_cast<int>(std::floor(units + kBoundarySlack)) % count;
    if (index != _shown) {
        _shown = index;
        _sprite->setSpriteFrame(frames[static_cast<size_t>(index)].get());
    }
}

} // namespace engine
