/*
 * Passes start, stop and progress on to a retained inner action, bending only the progress through
 * tween() on the way.
 */
#include "engine/actions/ActionEase.h"

namespace engine {

ActionEase::~ActionEase() {
    if (_inner != nullptr) {
        _inner->release();
    }
}

bool ActionEase::initWithAction(ActionInterval* action) {
    action->retain();
    _inner = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) {
    // Only update() reaches the inner action here, so its own elapsed time stays at zero.
    _inner->update(tween(t));
}

} // namespace engine
