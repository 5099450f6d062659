#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Show makes its target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
};

} // namespace engine
