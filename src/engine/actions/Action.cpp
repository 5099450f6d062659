#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() {
    _target = nullptr;
}

bool Action::isDone() const {
    return true;
}

void Action::step(float) {
    // An action that is not driven by time overrides this.
}

void Action::update(float) {
    // An action that shows progress overrides this.
}

} // namespace engine
