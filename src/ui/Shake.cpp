/*
 * Moves a node to a fresh random spot around its starting position on each update. Starting the
 * action records that position, every offset is added to the record instead of to the current
 * place, so the jitter does not drift, and stopping puts the node back.
 */
#include "ui/Shake.h"

#include "app/CEnv.h"
#include "engine/scene/Node.h"

#include <limits>
#include <new>

namespace {

constexpr int kNoExclusion = std::numeric_limits<int>::max();

// A random offset within the strength, in steps of 0.1 point.
float jitter(float strength) {
    CEnv* env = CSingletonBase<CEnv>::getInstance();
    // A strength of 2.5 asks for a whole number between -25 and 25, giving offsets up to 2.5
    // either way. A strength below 0.1 is cut to 0 and moves nothing.
    return float(env->getRandomNumber(int(-10 * strength), int(10 * strength), kNoExclusion)) / 10.0f;
}

} // namespace

Shake* Shake::actionWithDuration(float duration, engine::Vec2 offset, float strength) {
    return actionWithDuration(duration, offset, strength, strength);
}

Shake* Shake::actionWithDuration(float duration, engine::Vec2, float strengthX, float strengthY) {
    auto* shake = new (std::nothrow) Shake();
    if (shake == nullptr) {
        return nullptr;
    }
    shake->initWithDuration(duration, strengthX, strengthY);
    shake->autorelease();
    return shake;
}

Shake::~Shake() = default;

bool Shake::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!engine::ActionInterval::initWithDuration(duration)) {
        return false;
    }
    m_StrengthX = strengthX;
    m_StrengthY = strengthY;
    m_Duration = duration;
    return true;
}

Shake* Shake::clone() const {
    return actionWithDuration(m_Duration, engine::Vec2(), m_StrengthX, m_StrengthY);
}

Shake* Shake::reverse() const {
    // Random jitter has no direction to turn round, so a copy serves.
    return clone();
}

void Shake::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    m_InitialPosition = target->getPosition();
}

void Shake::stop() {
    if (_target != nullptr) {
        // Restored before the base class stops, while _target is still known to be set.
        _target->setPosition(m_InitialPosition);
    }
    engine::ActionInterval::stop();
}

void Shake::update(float) {
    const float dx = jitter(m_StrengthX);
    const float dy = jitter(m_StrengthY);
    _target->setPosition(m_InitialPosition + engine::Vec2(dx, dy));
}

float fgRangeRand(float min, float max) {
    CEnv* env = CSingletonBase<CEnv>::getInstance();
    // Bounds are cut to tenths toward zero: 1.25 becomes 12, so 1.2.
    return float(env->getRandomNumber(int(min * 10), int(max * 10), kNoExclusion)) / 10.0f;
}
