/*
 * Connects an action's progress to a ShatterSprite: startWithTarget() casts the target once and
 * keeps the result, and update() passes on the duration with the progress because the sprite works
 * out its flight in seconds.
 */
#include "engine/effects/ShatterAction.h"

#include "engine/effects/ShatterSprite.h"

namespace ens {

ShatterAction* ShatterAction::create(float duration) {
    auto* action = new ShatterAction();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void ShatterAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    _sprite = dynamic_cast<ShatterSprite*>(target);
    if (_sprite != nullptr) {
        _sprite->resetShatter();
        _sprite->setOpacity(255);
    }
}

void ShatterAction::update(float progress) {
    if (_sprite != nullptr) {
        _sprite->updateShatter(progress, getDuration());
    }
}

} // namespace ens
