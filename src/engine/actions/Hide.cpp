/*
 * Hides the target in update, whatever the progress value; without a target nothing happens.
 */
#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* action = new Hide();
    action->autorelease();
    return action;
}

void Hide::update(float) {
    if (_target != nullptr) {
        _target->setVisible(false);
    }
}

} // namespace engine
