/*
 * Detaches the target from its parent in update, whatever the progress value.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->_cleanup = cleanup;
    action->autorelease();
    return action;
}

void RemoveSelf::update(float) {
    if (_target != nullptr) {
        // The target may drop its actions during this call, so no member is touched afterwards.
        _target->removeFromParentAndCleanup(_cleanup);
    }
}

} // namespace engine
