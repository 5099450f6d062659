#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// RemoveSelf takes its target out of its parent, by default stopping the target's actions and
// timers too; the rest of a sequence it is part of does not run after that.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    bool _cleanup = true;
};

} // namespace engine
