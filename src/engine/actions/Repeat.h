#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Repeat runs an action a number of times in a row, restarting it from its beginning each time.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    FiniteTimeAction* _inner = nullptr;
    unsigned _times = 0;
    unsigned _completed = 0;
};

} // namespace engine
