#pragma once

#include "engine/actions/Action.h"

namespace engine {

class ActionInterval;

// Speed runs an action faster or slower: each frame's time is multiplied by the speed.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    ~Speed() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override;
    float getSpeed() const { return _speed; }
    void setSpeed(float speed) { _speed = speed; }
    ActionInterval* getInnerAction() const { return _inner; }

private:
    ActionInterval* _inner = nullptr;
    float _speed = 1.0f;
};

} // namespace engine
