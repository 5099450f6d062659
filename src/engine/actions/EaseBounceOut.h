#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseBounceOut: the inner action bounces to rest at its end.
class EaseBounceOut : public ActionEase {
public:
    static EaseBounceOut* create(ActionInterval* action) { return createEase<EaseBounceOut>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
