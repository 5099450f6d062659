/*
 * Stores the frames and timing that decide how long playback lasts, keeping the delay at zero or
 * more and the loops at one or more.
 */
#include "engine/render/Animation.h"

#include <algorithm>

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames) {
        // Null entries are dropped here, so they add no time.
        animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (frame != nullptr) {
        _frames.emplace_back(frame);
    }
}

void Animation::setDelayPerUnit(float seconds) {
    _delayPerUnit = std::max(0.0f, seconds);
}

void Animation::setLoops(unsigned loops) {
    _loops = std::max(1u, loops);
}

float Animation::getDuration() const {
    // Four frames of 0.1 s played 3 times last 1.2 s; with no frames the result is 0.
    return _delayPerUnit * static_cast<float>(_frames.size()) * static_cast<float>(_loops);
}

} // namespace engine
