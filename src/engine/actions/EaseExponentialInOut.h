#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseExponentialInOut: the inner action accelerates sharply and slows sharply.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action) {
        return createEase<EaseExponentialInOut>(action);
    }

protected:
    float tween(float t) const override;
};

} // namespace engine
