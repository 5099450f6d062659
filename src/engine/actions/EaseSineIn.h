#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

// EaseSineIn: the inner action starts slowly along a quarter sine wave.
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action) { return createEase<EaseSineIn>(action); }

protected:
    float tween(float t) const override;
};

} // namespace engine
