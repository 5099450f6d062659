#pragma once

#include "engine/actions/BezierBy.h"

namespace engine {

// BezierTo moves its target along a cubic curve whose points are positions in the parent's space.
class BezierTo : public BezierBy {
public:
    static BezierTo* create(float duration, const BezierConfig& config);
    void startWithTarget(Node* target) override;

private:
    BezierConfig _absolute;
};

} // namespace engine
