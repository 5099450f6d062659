#pragma once

#include "engine/actions/JumpBy.h"

namespace engine {

// JumpTo hops its target to a position, from wherever it is when it starts.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;

private:
    Vec2 _endPosition;
};

} // namespace engine
