#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseSineInOut: the inner action starts and ends slowly along a half sine wave.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action) { return createEase<EaseSineInOut>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
