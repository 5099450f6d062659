#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// ScaleTo changes its target's scale to the given values over its duration.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ScaleTo() = default;
    void initScale(float duration, float scaleX, float scaleY);

    float _startX = 1.0f;
    float _startY = 1.0f;
    float _endX = 1.0f;
    float _endY = 1.0f;
    float _argumentX = 1.0f;
    float _argumentY = 1.0f;
};

} // namespace engine
