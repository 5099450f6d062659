#pragma once

#include "services/core/Dispatcher.h"

namespace engine {
class Scheduler;
}

namespace services {

// The dispatcher the game uses: results are posted to the engine scheduler, which runs them on the
// main thread at the end of its next tick. Functions posted while it runs them wait for the tick after.
class SchedulerDispatcher : public Dispatcher {
public:
    // The director's scheduler; make it on the main thread.
    SchedulerDispatcher();
    explicit SchedulerDispatcher(engine::Scheduler& scheduler) : scheduler_(scheduler) {}

    void post(std::function<void()> fn) override;

private:
    engine::Scheduler& scheduler_;
};

} // namespace services
