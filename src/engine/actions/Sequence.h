#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Sequence runs its actions one after another; its duration is the sum of theirs. Instant actions
// happen in the frame their turn comes. Null entries are skipped, so a list may end with nullptr.
class Sequence : public ActionInterval {
public:
    template <class... Actions> static Sequence* create(Actions... actions) {
        return createWithList({asFiniteAction(actions)...});
    }
    static Sequence* createWithList(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    static FiniteTimeAction* asFiniteAction(FiniteTimeAction* action) { return action; }
    static FiniteTimeAction* asFiniteAction(std::nullptr_t) { return nullptr; }
    void startChild();

    std::vector<FiniteTimeAction*> _actions;
    std::vector<float> _ends;
    size_t _current = 0;
    bool _currentStarted = false;
};

} // namespace engine
