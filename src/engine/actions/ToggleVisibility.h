#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

// ToggleVisibility flips whether its target is visible.
class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    void update(float t) override;
};

} // namespace engine
