#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// ProgressFromTo moves a progress timer's percentage from one value to another over its duration; a
// duration of 0 sets the end value at the first step. Targets that are not progress timers are left
// alone.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);

    void update(float t) override;

protected:
    ProgressFromTo() = default;

private:
    float _from = 0.0f;
    float _to = 100.0f;
};

} // namespace engine
