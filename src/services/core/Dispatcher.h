#pragma once

#include <functional>

namespace services {

// The door back to the main thread. Every service result comes through here, so that callers see
// their results on the thread that runs the frames and never inside the call that asked for them.
// post() may be called from any thread; the function runs on the main thread on a later frame.
// Functions posted while the main thread runs its batch wait for the next frame.
class Dispatcher {
public:
    virtual ~Dispatcher() = default;
    virtual void post(std::function<void()> fn) = 0;
};

// Runs fn on the main thread after the given number of extra frames (0: the next frame). The
// dispatcher must outlive the call.
void postAfterFrames(Dispatcher& dispatcher, int frames, std::function<void()> fn);

} // namespace services
