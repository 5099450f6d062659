#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseExponentialOut: the inner action starts fast and slows sharply into its end.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action) {
        return createEase<EaseExponentialOut>(action);
    }

protected:
    float tween(float t) const override;
};

} // namespace engine
