#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// RotateTo turns its target to an angle in degrees over its duration, the short way round.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float angle);

    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float _angle = 0.0f;
    float _start = 0.0f;
    float _delta = 0.0f;
};

} // namespace engine
