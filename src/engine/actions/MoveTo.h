#pragma once

#include "engine/actions/MoveBy.h"

namespace engine {

// MoveTo moves its target to a position over its duration, from wherever it is when it starts.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;

private:
    Vec2 _endPosition;
};

} // namespace engine
