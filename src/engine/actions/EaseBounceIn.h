#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseBounceIn: the inner action bounces away from its start.
class EaseBounceIn : public ActionEase {
public:
    static EaseBounceIn* create(ActionInterval* action) { return createEase<EaseBounceIn>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
