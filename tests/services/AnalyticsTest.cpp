/*
 * Logs events through Analytics into a temporary folder and reads the files back as JSON, one
 * object per line. Writing happens apart from the logEvent call, so the tests call waitUntilIdle
 * before they read a file. They cover which events are accepted, how the log rolls over into a
 * second file at its cap, and how faults drop or delay an event.
 */
#include "ServiceTestSupport.h"

#include "services/analytics/Analytics.h"

#include <nlohmann/json.hpp>
#include <sstream>

namespace services {
namespace {

// Parsing throws on a line that is not whole JSON, so a torn record or an unescaped newline inside
// a value fails the test here.
std::vector<nlohmann::json> events(const std::string& path) {
    std::vector<nlohmann::json> result;
    std::istringstream lines(testing::readFile(path));
    for (std::string line; std::getline(lines, line);) {
        result.push_back(nlohmann::json::parse(line));
    }
    return result;
}

TEST(AnalyticsTest, EventsBecomeOneJsonLineEach) {
    FrameQueue frames;
    testing::TempFolder folder;
    Analytics analytics(frames, folder.path());
    analytics.logEvent("app_open");
    analytics.logEvent("login", {{"method", std::string("local\nplayer")}, {"stars", std::int64_t{12}}});
    // Each name breaks one rule: empty, leading digit, space, dash, or length, the last having 43
    // characters. None may leave a line, hence the count of 2 below.
    for (const char* bad :
         {"", "1st", "has space", "dash-ed", "a_very_long_event_name_that_goes_past_forty"}) {
        analytics.logEvent(bad);
    }
    analytics.setCollectionEnabled(false);
    analytics.logEvent("ignored");
    analytics.waitUntilIdle();
    auto logged = events(folder.file("analytics.log"));
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0]["event"], "app_open");
    EXPECT_EQ(logged[1]["event"], "login");
    EXPECT_EQ(logged[1]["params"]["method"], "local\nplayer");
    EXPECT_EQ(logged[1]["params"]["stars"], 12);
    EXPECT_TRUE(logged[1]["time"].is_string());
}

TEST(AnalyticsTest, TheLogStaysWithinItsCap) {
    FrameQueue frames;
    testing::TempFolder folder;
    const std::size_t cap = 2000;
    Analytics analytics(frames, folder.path(), cap);
    // Even at 40 bytes a line, 300 events come to 12,000 bytes, three times what two files of 2000
    // may hold, so old events have to go.
    for (int i = 0; i < 300; ++i) {
        analytics.logEvent("stage_clear", {{"index", std::int64_t{i}}});
    }
    analytics.waitUntilIdle();
    EXPECT_LE(testing::readFile(folder.file("analytics.log")).size(), cap);
    EXPECT_LE(testing::readFile(folder.file("analytics.log.1")).size(), cap);
    auto current = events(folder.file("analytics.log"));
    auto older = events(folder.file("analytics.log.1"));
    ASSERT_FALSE(current.empty());
    ASSERT_FALSE(older.empty());
    EXPECT_EQ(current.back()["params"]["index"], 299);
    // The older file ends right where the current one begins, so no event is lost or doubled at
    // that rollover.
    EXPECT_EQ(older.back()["params"]["index"].get<int>() + 1, current.front()["params"]["index"].get<int>());
}

TEST(AnalyticsTest, FaultsDropOrDelayAnEvent) {
    FrameQueue frames;
    testing::TempFolder folder;
    Analytics analytics(frames, folder.path());
    analytics.faults().set("log", Fault{0, 1, "dropped", 1});
    analytics.logEvent("lost");
    analytics.faults().set("log", Fault{2, 0, {}, 1});
    analytics.logEvent("late");
    analytics.logEvent("prompt");
    analytics.waitUntilIdle();
    ASSERT_EQ(events(folder.file("analytics.log")).size(), 1u);
    // With a delay of 2 the event is let through by the third frame, which puts it after "prompt"
    // in the file; the second wait lets that write finish.
    frames.runFrame();
    frames.runFrame();
    frames.runFrame();
    analytics.waitUntilIdle();
    auto logged = events(folder.file("analytics.log"));
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0]["event"], "prompt");
    EXPECT_EQ(logged[1]["event"], "late");
}

} // namespace
} // namespace services
