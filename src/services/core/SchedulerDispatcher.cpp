#include "services/core/SchedulerDispatcher.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace services {

SchedulerDispatcher::SchedulerDispatcher() : scheduler_(*engine::Director::getInstance()->getScheduler()) {}

void SchedulerDispatcher::post(std::function<void()> fn) {
    scheduler_.performFunctionInMainThread(std::move(fn));
}

} // namespace services
