/*
 * Makes the target visible on update whatever progress is passed; without a target it does
 * nothing.
 */
#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() {
    auto* action = new Show();
    action->autorelease();
    return action;
}

void Show::update(float) {
    if (_target != nullptr) {
        _target->setVisible(true);
    }
}

} // namespace engine
