#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseSineOut: the inner action ends slowly along a quarter sine wave.
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action) { return createEase<EaseSineOut>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
