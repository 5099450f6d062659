#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Spawn runs its actions together; its duration is that of the longest, and each shorter one
// holds its end once it has finished. Null entries are skipped.
class Spawn : public ActionInterval {
public:
    template <class... Actions> static Spawn* create(Actions... actions) {
        return createWithList({asFiniteAction(actions)...});
    }
    static Spawn* createWithList(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static FiniteTimeAction* asFiniteAction(FiniteTimeAction* action) { return action; }
    static FiniteTimeAction* asFiniteAction(std::nullptr_t) { return nullptr; }

    std::vector<FiniteTimeAction*> _actions;
    std::vector<bool> _finished;
};

} // namespace engine
