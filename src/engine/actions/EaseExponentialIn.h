#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseExponentialIn: the inner action starts very slowly and accelerates sharply.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action) { return createEase<EaseExponentialIn>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
