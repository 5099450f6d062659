#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseBounceInOut: the inner action bounces at both ends.
class EaseBounceInOut : public ActionEase {
public:
    static EaseBounceInOut* create(ActionInterval* action) { return createEase<EaseBounceInOut>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
