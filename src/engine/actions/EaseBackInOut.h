#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseBackInOut: the inner action pulls back at the start and overshoots at the end.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action) { return createEase<EaseBackInOut>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
