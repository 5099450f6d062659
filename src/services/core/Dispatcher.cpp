#include "services/core/Dispatcher.h"

#include <utility>

namespace services {

void postAfterFrames(Dispatcher& dispatcher, int frames, std::function<void()> fn) {
    if (frames <= 0) {
        dispatcher.post(std::move(fn));
        return;
    }
    // Each hop lands on the following frame, so n hops are n frames.
    dispatcher.post([&dispatcher, frames, fn = std::move(fn)]() mutable {
        postAfterFrames(dispatcher, frames - 1, std::move(fn));
    });
}

} // namespace services
