#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// Hide makes its target invisible.
class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
};

} // namespace engine
