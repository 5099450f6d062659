/*
 * Runs posted work and database results on the ticks of an engine scheduler, advanced by hand with
 * update().
 */
#include "ServiceTestSupport.h"

#include "engine/scene/Scheduler.h"
#include "services/core/SchedulerDispatcher.h"
#include "services/database/Database.h"

#include <thread>

namespace services {
namespace {

TEST(SchedulerDispatcherTest, ResultsArriveOnEngineTicksOneHopPerTick) {
    engine::Scheduler scheduler;
    SchedulerDispatcher dispatcher(scheduler);
    std::vector<std::string> ran;
    // Joining makes sure the post is queued before the first tick; the work itself runs in
    // update() on the test's thread.
    std::thread([&] { dispatcher.post([&] { ran.push_back("from a thread"); }); }).join();
    // Two ticks pass without it and the third update runs it.
    postAfterFrames(dispatcher, 2, [&] { ran.push_back("two ticks later"); });
    EXPECT_TRUE(ran.empty());
    scheduler.update(1.0f / 60);
    EXPECT_EQ(ran, (std::vector<std::string>{"from a thread"}));
    scheduler.update(1.0f / 60);
    EXPECT_EQ(ran.size(), 1u);
    scheduler.update(1.0f / 60);
    EXPECT_EQ(ran.back(), "two ticks later");
}

TEST(SchedulerDispatcherTest, ADatabaseOnTheSchedulerCompletesOnATick) {
    engine::Scheduler scheduler;
    SchedulerDispatcher dispatcher(scheduler);
    testing::TempFolder folder;
    Database db(dispatcher, folder.path());
    auto written = db.set("/a", 1);
    // The write is done here, but its result waits for a tick.
    db.waitUntilIdle();
    EXPECT_TRUE(written.isPending());
    scheduler.update(1.0f / 60);
    EXPECT_TRUE(written.succeeded()) << written.errorMessage();
}

} // namespace
} // namespace services
