#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/Vec2.h"

// A timed action that jitters its target around its position, by a fresh random offset every frame
// within the strength on each axis, and puts it back at the end.
class Shake : public engine::ActionInterval {
public:
    static Shake* actionWithDuration(float duration, engine::Vec2 offset, float strength);
    static Shake* actionWithDuration(float duration, engine::Vec2 offset, float strengthX, float strengthY);

    ~Shake() override;

    bool initWithDuration(float duration, float strengthX, float strengthY);
    // Both a new shake of the same duration and strengths.
    Shake* clone() const;
    Shake* reverse() const;
    void startWithTarget(engine::Node* target) override;
    void stop() override;
    void update(float progress) override;

protected:
    Shake() = default;

private:
    engine::Vec2 m_InitialPosition;
    float m_StrengthX = 0.0f;
    float m_StrengthY = 0.0f;
    float m_Duration = 0.0f;
};

// A random value between min and max in steps of 0.1.
float fgRangeRand(float min, float max);
