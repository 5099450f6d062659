/*
 * Drives an AdService frame by frame and compares what its listener hears with what a scripted
 * player was told to do. A show call reaches ScriptedPlayer when a frame runs; the player keeps
 * the callback instead of playing anything, the test calls it with a chosen outcome, and further
 * frames bring the result to Transcript. The fixture applies the placement setting before it
 * builds the service, and the tests choose when to attach a player.
 */
#include "ServiceTestSupport.h"

#include "services/ads/AdService.h"
#include "services/settings/Settings.h"

namespace services {
namespace {

// Writes down what the service reports, one word per call.
class Transcript : public AdListener {
public:
    void onAdReady(const std::string&) override { lines.push_back("ready"); }
    void onAdStart(const std::string&) override { lines.push_back("start"); }
    // The state is kept as its number, so a completed playback reads "finish 2" and a skipped one
    // "finish 1".
    void onAdFinish(const std::string&, AdFinishState state) override {
        lines.push_back("finish " + std::to_string(static_cast<int>(state)));
    }
    void onAdError(int error, const std::string&) override {
        lines.push_back("error " + std::to_string(error));
    }
    std::vector<std::string> lines;
};

class ScriptedPlayer : public AdPresenter {
public:
    void presentAd(const std::string& placement,
                   std::function<void(AdPlayback, const std::string&)> done) override {
        shownPlacement = placement;
        finished = std::move(done);
    }
    std::string shownPlacement;
    std::function<void(AdPlayback, const std::string&)> finished;
};

class AdServiceTest : public ::testing::Test {
protected:
    AdServiceTest() {
        settings.apply(R"({"ad_placement": "video"})", "test");
        ads = std::make_unique<AdService>(frames, settings);
        ads->setListener(&transcript);
    }

    void runFrames(int count) {
        for (int i = 0; i < count; ++i) {
            frames.runFrame();
        }
    }

    FrameQueue frames;
    Settings settings;
    Transcript transcript;
    ScriptedPlayer player;
    // Declared last so that it is destroyed first, while the queue, settings, listener and player
    // it was given still exist.
    std::unique_ptr<AdService> ads;
};

TEST_F(AdServiceTest, AShownAdStartsThenEndsAsThePlayerPlayedIt) {
    ads->setPresenter(&player);
    ads->initialize();
    EXPECT_FALSE(ads->isReady());
    runFrames(3);
    ASSERT_TRUE(ads->isReady());
    const std::vector<std::pair<AdPlayback, std::string>> cases = {{AdPlayback::Completed, "finish 2"},
                                                                   {AdPlayback::Skipped, "finish 1"},
                                                                   {AdPlayback::Failed, "error 3"}};
    for (const auto& [playback, ending] : cases) {
        // Drops the lines of earlier loads and cases; the "ready" expected at the end then shows
        // that the next ad loaded without another initialize call.
        transcript.lines.clear();
        ads->show();
        EXPECT_FALSE(player.finished); // nothing inside the call
        EXPECT_EQ(ads->placementState(), AdPlacementState::Waiting);
        runFrames(1);
        ASSERT_TRUE(player.finished);
        EXPECT_EQ(player.shownPlacement, "video");
        // The callback is taken out before it runs, so the slot is empty again and the next round
        // can tell that show did not reach the player at once.
        std::exchange(player.finished, nullptr)(playback, "broken clip");
        runFrames(3);
        EXPECT_EQ(transcript.lines, (std::vector<std::string>{"start", ending, "ready"}));
        EXPECT_TRUE(ads->isReady());
    }
}

TEST_F(AdServiceTest, EveryShowIsAnswered) {
    ads->show();
    runFrames(1);
    EXPECT_EQ(transcript.lines.back(), "error 0"); // not initialised

    ads->initialize();
    runFrames(3);
    ads->show();
    runFrames(1);
    EXPECT_EQ(transcript.lines.back(), "error 3"); // no player

    ads->setPresenter(&player);
    ads->faults().set("show", Fault{0, 42, "network", 1});
    ads->show();
    // Still the answer to the previous show, since the fault's error 42 arrives only with the next
    // frame.
    EXPECT_EQ(transcript.lines.back(), "error 3");
    runFrames(1);
    EXPECT_EQ(transcript.lines.back(), "error 42");

    ads->show();
    ads->show(); // the first is still playing
    runFrames(1);
    EXPECT_EQ(transcript.lines.back(), "error 8");
}

TEST_F(AdServiceTest, PlacementStatesFollowLoadingAndSettings) {
    ads->faults().set("load", Fault{0, 1, "no ad", 1});
    ads->initialize();
    runFrames(3);
    EXPECT_EQ(ads->placementState(), AdPlacementState::NoFill);
    ads->initialize(); // tries again
    runFrames(3);
    EXPECT_EQ(ads->placementState(), AdPlacementState::Ready);

    // With no placement in its settings the service ends up Disabled after the same three frames
    // that otherwise load an ad.
    Settings none;
    AdService unconfigured(frames, none);
    unconfigured.initialize();
    runFrames(3);
    EXPECT_EQ(unconfigured.placementState(), AdPlacementState::Disabled);
}

} // namespace
} // namespace services
