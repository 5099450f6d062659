#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Blink hides and shows its target a number of times over its duration, and leaves it as visible
// as it was at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int blinks);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int _blinks = 1;
    bool _originalVisible = true;
};

} // namespace engine
