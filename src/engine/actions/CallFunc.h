#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

// CallFunc calls a function once, when its turn comes.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;

private:
    std::function<void()> _function;
};

} // namespace engine
