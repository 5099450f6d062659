/*
 * Drives a GamesService through sign-in, score keeping, leaderboard display and saved games,
 * turning its frames by hand. The fixture shares one queue, one folder and one list of sign-in
 * reports, so a second service in the same test finds what the first one stored. Calls return
 * futures, which are finished by pumping the queue. Submitting a score needs a signed-in player,
 * so each test first starts a service and waits for its report.
 */
#include "ServiceTestSupport.h"

#include "services/auth/Auth.h"
#include "services/games/GamesService.h"

namespace services {
namespace {

using testing::pump;
using testing::pumpUntil;

class GamesServiceTest : public ::testing::Test {
protected:
    // The ids on the right, stars and quests, are what the tests submit to and read back; an id
    // not listed here, such as coins, is refused.
    GamesServiceTest() {
        settings.apply(R"({"leaderboards": {"total_stars": "stars", "quest_score": "quests"}})", "test");
    }

    // Clearing the reports first makes the wait end on this service's own sign-in, not on one left
    // by an earlier service. The status is not looked at, so a failed sign-in ends the wait as
    // well.
    std::unique_ptr<GamesService> startedService() {
        reports.clear();
        auto games = std::make_unique<GamesService>(frames, settings, folder.path());
        games->setAuthCallback(
            [this](GamesAuthOperation operation, int status) { reports.emplace_back(operation, status); });
        games->start();
        EXPECT_TRUE(pumpUntil(frames, [&] { return !reports.empty(); }));
        return games;
    }

    // Hands back the reference it was given, so a future returned straight from a call lives until
    // the end of that statement; callers that need it longer copy it with auto. A timeout records
    // a failure but does not stop the test.
    template <typename T> const Future<T>& wait(const Future<T>& future) {
        EXPECT_TRUE(pump(frames, future));
        return future;
    }

    static std::vector<std::uint8_t> bytes(const std::string& text) { return {text.begin(), text.end()}; }

    FrameQueue frames;
    testing::TempFolder folder;
    Settings settings;
    std::vector<std::pair<GamesAuthOperation, int>> reports;
};

TEST_F(GamesServiceTest, StartingSignsTheLocalPlayerInOnALaterFrame) {
    GamesService games(frames, settings, folder.path());
    games.setAuthCallback(
        [this](GamesAuthOperation operation, int status) { reports.emplace_back(operation, status); });
    games.start();
    // A second start must not sign in again: the count of one report below is checked after the
    // work is idle and two more frames have run.
    games.start();
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(games.isAuthorized());
    ASSERT_TRUE(pumpUntil(frames, [&] { return !reports.empty(); }));
    games.waitUntilIdle();
    frames.runFrame();
    frames.runFrame();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], std::make_pair(GamesAuthOperation::SignIn, 1));
    EXPECT_TRUE(games.isAuthorized());

    Auth auth(frames, settings, folder.path()); // the same player as the device's sign-in
    auto credential = wait(auth.signInLocalPlayer());
    auto user = wait(auth.signInWithCredential(*credential.result()));
    EXPECT_EQ(wait(games.fetchSelf()).result()->id, user.result()->uid);
}

TEST_F(GamesServiceTest, SignInFaultsAndSignOutAreReported) {
    GamesService games(frames, settings, folder.path());
    games.setAuthCallback(
        [this](GamesAuthOperation operation, int status) { reports.emplace_back(operation, status); });
    // The fault makes the first sign-in report -5 and is spent by then, so the second one goes
    // through.
    games.faults().set("signin", Fault{0, -5, "timed out", 1});
    games.start();
    ASSERT_TRUE(pumpUntil(frames, [&] { return reports.size() == 1; }));
    EXPECT_EQ(reports[0].second, -5);
    EXPECT_FALSE(games.isAuthorized());
    EXPECT_EQ(wait(games.submitScore("stars", 3)).error(), code(GamesError::NotAuthorized));

    games.signIn();
    ASSERT_TRUE(pumpUntil(frames, [&] { return reports.size() == 2; }));
    EXPECT_TRUE(games.isAuthorized());
    games.signOut();
    EXPECT_FALSE(games.isAuthorized());
    ASSERT_TRUE(pumpUntil(frames, [&] { return reports.size() == 3; }));
    EXPECT_EQ(reports[2], std::make_pair(GamesAuthOperation::SignOut, 0));
}

TEST_F(GamesServiceTest, BoardsKeepEachPlayersBestScore) {
    {
        auto games = startedService();
        // 75 replaces 40 and then stands against 60, yet the lower score is still answered with
        // success.
        for (std::int64_t score : {40, 75, 60}) {
            EXPECT_TRUE(wait(games->submitScore("stars", score)).succeeded());
        }
        // A negative first score is kept as it is, so a board without an entry does not count as
        // zero.
        EXPECT_TRUE(wait(games->submitScore("quests", -3)).succeeded());
        EXPECT_EQ(wait(games->submitScore("coins", 1)).error(), code(GamesError::UnknownLeaderboard));
    }
    auto games = startedService(); // scores outlive the run
    auto boards = wait(games->fetchLeaderboards());
    ASSERT_TRUE(boards.succeeded()) << boards.errorMessage();
    ASSERT_EQ(boards.result()->size(), 2u);
    const auto& stars = (*boards.result())[0];
    const auto& quests = (*boards.result())[1];
    EXPECT_EQ(stars.id, "stars");
    ASSERT_EQ(stars.entries.size(), 1u);
    EXPECT_EQ(stars.entries[0].score, 75);
    EXPECT_EQ(stars.entries[0].rank, 1);
    EXPECT_EQ(quests.id, "quests");
    ASSERT_EQ(quests.entries.size(), 1u);
    EXPECT_EQ(quests.entries[0].score, -3);
}

// Holds the closing callback back, so the test decides when the screen closes and whether it
// counts as shown.
class ScriptedScreen : public LeaderboardPresenter {
public:
    void presentLeaderboards(const std::vector<Leaderboard>& shown,
                             std::function<void(bool)> closed) override {
        boards = shown;
        close = std::move(closed);
    }
    std::vector<Leaderboard> boards;
    std::function<void(bool)> close;
};

TEST_F(GamesServiceTest, TheLeaderboardScreenAlwaysAnswers) {
    auto games = startedService();
    EXPECT_EQ(wait(games->showAllLeaderboards()).error(), code(GamesError::ScreenFailed));

    ScriptedScreen screen;
    games->setLeaderboardPresenter(&screen);
    for (bool shown : {true, false}) {
        auto result = games->showAllLeaderboards();
        EXPECT_FALSE(screen.close); // never inside the call
        ASSERT_TRUE(pumpUntil(frames, [&] { return bool(screen.close); }));
        EXPECT_EQ(screen.boards.size(), 2u);
        EXPECT_TRUE(result.isPending());
        // The exchange leaves close empty before the callback runs, so the next round's wait ends
        // on a new presentation and not on the old callback.
        std::exchange(screen.close, nullptr)(shown);
        ASSERT_TRUE(pump(frames, result));
        EXPECT_EQ(result.error(), shown ? 0 : code(GamesError::ScreenFailed));
    }
    auto one = games->showLeaderboard("quests");
    ASSERT_TRUE(pumpUntil(frames, [&] { return bool(screen.close); }));
    ASSERT_EQ(screen.boards.size(), 1u);
    EXPECT_EQ(screen.boards[0].id, "quests");
}

TEST_F(GamesServiceTest, SavedGamesOpenCommitAndRead) {
    // The length is given because the text holds a zero byte: 10 characters of JSON, the zero and
    // 4 more make 15, where a plain literal would end after 10.
    const auto data = bytes(std::string("{\"gold\":5}\0tail", 15));
    {
        auto games = startedService();
        auto opened = wait(games->openSnapshot("SavedGame"));
        ASSERT_TRUE(opened.succeeded()) << opened.errorMessage();
        EXPECT_TRUE(wait(games->readSnapshot(*opened.result())).result()->empty());
        EXPECT_TRUE(wait(games->commitSnapshot(*opened.result(), "Orvik", data)).succeeded());
        // The commit closed the snapshot, so the same handle can neither commit nor read again.
        EXPECT_EQ(wait(games->commitSnapshot(*opened.result(), "again", data)).error(),
                  code(GamesError::NotOpen));
        EXPECT_EQ(wait(games->readSnapshot(*opened.result())).error(), code(GamesError::NotOpen));
    }
    auto games = startedService();
    auto opened = wait(games->openSnapshot("SavedGame"));
    ASSERT_TRUE(opened.succeeded());
    EXPECT_EQ(opened.result()->description, "Orvik");
    EXPECT_GT(opened.result()->modifiedMillis, 0);
    EXPECT_EQ(*wait(games->readSnapshot(*opened.result())).result(), data);

    // A failed commit must leave the stored bytes alone, which a fresh open then shows.
    games->faults().set("commit", Fault{0, 9, "disk full", 1});
    EXPECT_EQ(wait(games->commitSnapshot(*opened.result(), "lost", bytes("x"))).error(), 9);
    auto reopened = wait(games->openSnapshot("SavedGame"));
    EXPECT_EQ(*wait(games->readSnapshot(*reopened.result())).result(), data);

    EXPECT_TRUE(wait(games->deleteSnapshot(*reopened.result())).succeeded());
    auto afterDelete = wait(games->openSnapshot("SavedGame"));
    EXPECT_TRUE(wait(games->readSnapshot(*afterDelete.result())).result()->empty());
    for (const char* bad : {"", "../games.db", "with space", "a/b"}) {
        EXPECT_EQ(wait(games->openSnapshot(bad)).error(), code(GamesError::InvalidName)) << bad;
    }
}

} // namespace
} // namespace services
