#pragma once

#include "services/core/Dispatcher.h"

#include <cstddef>
#include <mutex>
#include <vector>

namespace services {

// A dispatcher that the main loop drains once a frame. Threads post into it; runFrame() runs what
// was posted before it started, so anything posted by those functions waits for the next frame.
class FrameQueue : public Dispatcher {
public:
    void post(std::function<void()> fn) override;

    // Runs the functions posted so far, in order. Returns how many ran.
    std::size_t runFrame();

    std::size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

} // namespace services
