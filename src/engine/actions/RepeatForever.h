#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// RepeatForever restarts an action whenever it ends, carrying over the time by which the frame
// overshot its end; it is never done and ends only when stopped.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

private:
    ActionInterval* _inner = nullptr;
};

} // namespace engine
