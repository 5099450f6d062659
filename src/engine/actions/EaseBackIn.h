#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseBackIn: the inner action first pulls back a little, then goes.
class EaseBackIn : public ActionEase {
public:
    static EaseBackIn* create(ActionInterval* action) { return createEase<EaseBackIn>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
