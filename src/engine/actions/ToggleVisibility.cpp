/*
 * Inverts the target's visibility on each update call, so a second call undoes the first; without
 * a target nothing happens.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() {
    auto* action = new ToggleVisibility();
    action->autorelease();
    return action;
}

void ToggleVisibility::update(float) {
    if (_target != nullptr) {
        _target->setVisible(!_target->isVisible());
    }
}

} // namespace engine
