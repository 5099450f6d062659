#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseBackOut: the inner action overshoots its end a little and settles back.
class EaseBackOut : public ActionEase {
public:
    static EaseBackOut* create(ActionInterval* action) { return createEase<EaseBackOut>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
