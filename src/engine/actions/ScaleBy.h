#pragma once

#include "engine/actions/ScaleTo.h"

namespace engine {

// ScaleBy multiplies its target's scale by the given factors over its duration.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
};

} // namespace engine
