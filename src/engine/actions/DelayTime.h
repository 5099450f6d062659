#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// DelayTime does nothing for its duration: the pause inside a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float t) override;
};

} // namespace engine
