#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// RotateBy turns its target by an angle in degrees (clockwise positive) over its duration.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaAngle);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _delta = 0.0f;
    float _start = 0.0f;
};

} // namespace engine
