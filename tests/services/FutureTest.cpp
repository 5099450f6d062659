#include "services/core/Future.h"

#include <gtest/gtest.h>
#include <memory>

namespace services {
namespace {

// A request whose answer never comes (a service shut down while it held one back) must not keep
// its own state alive through the callbacks waiting on it.
TEST(Future, PendingCallbackDoesNotKeepItsStateAlive) {
    std::weak_ptr<FutureState<int>> watch;
    {
        auto state = std::make_shared<FutureState<int>>();
        watch = state;
        Future<int> future(std::move(state));
        future.onComplete([](const Future<int>&) { ADD_FAILURE() << "never completed"; });
    }
    EXPECT_TRUE(watch.expired());
}

// The callback sees the result even when every caller's handle was dropped before it arrived.
TEST(Future, CallbackSeesResultAfterHandlesAreReleased) {
    Promise<int> promise;
    int seen = 0;
    {
        Future<int> future = promise.future();
        future.onComplete(
            [&seen](const Future<int>& done) { seen = done.result() != nullptr ? *done.result() : -1; });
        future.release();
    }
    promise.resolve(7);
    EXPECT_EQ(seen, 7);
}

} // namespace
} // namespace services
