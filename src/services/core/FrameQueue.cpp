#include "services/core/FrameQueue.h"

#include <utility>

namespace services {

void FrameQueue::post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

std::size_t FrameQueue::runFrame() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(queue_);
    }
    for (auto& fn : batch) {
        fn();
    }
    return batch.size();
}

std::size_t FrameQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

} // namespace services
