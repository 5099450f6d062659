/*
 * Checks that CSingletonBase builds one instance under competing first calls, and that each type
 * has a creation mutex of its own. The tests start threads with std::async and compare the
 * pointers they get back.
 */
#include "app/CSingletonBase.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Counts constructor runs; atomic because two constructors could run at once if the locking
// failed.
std::atomic<int> g_slowBuilt{0};

// Slow to construct, so that two first calls overlap.
struct Slow : CSingletonBase<Slow> {
    Slow() {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++g_slowBuilt;
    }
};

struct Other : CSingletonBase<Other> {};

} // namespace

TEST(CSingletonBase, TwoFirstCallsFromTwoThreadsShareOneInstance) {
    // Both threads wait on this gate, so their first calls start close together and fall within
    // the 50 ms of construction.
    std::promise<void> go;
    std::shared_future<void> start = go.get_future().share();
    auto first = std::async(std::launch::async, [start] {
        start.wait();
        return Slow::getInstance();
    });
    auto second = std::async(std::launch::async, [start] {
        start.wait();
        return Slow::getInstance();
    });
    go.set_value();
    Slow* a = first.get();
    Slow* b = second.get();
    EXPECT_EQ(a, b);
    EXPECT_EQ(g_slowBuilt.load(), 1);
    EXPECT_EQ(Slow::getInstance(), a);
}

TEST(CSingletonBase, CreatingOneTypeDoesNotTakeAnotherTypesMutex) {
    // Holding the mutex of Slow would block Other too if the two shared it; the time limit below
    // turns that wait into a failed check.
    std::lock_guard<std::mutex> held(CSingletonBase<Slow>::_mutex);
    auto other = std::async(std::launch::async, [] { return Other::getInstance(); });
    ASSERT_EQ(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_NE(other.get(), nullptr);
}
