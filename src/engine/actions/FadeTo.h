#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {

// FadeTo changes its target's opacity to a value over its duration, from whatever it is at the start.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    FadeTo() = default;
    void initFade(float duration, uint8_t opacity);

private:
    uint8_t _to = 255;
    uint8_t _from = 255;
};

} // namespace engine
