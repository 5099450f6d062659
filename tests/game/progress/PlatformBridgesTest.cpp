/*
 * Runs the review, ad and sign-in bridges against service objects built inside the tests, so a
 * call passes through a bridge into its service and the outcome shows up on a later frame. The
 * fixture owns the frame queue, settings and folder the services are built on, and stepUntil pumps
 * that queue together with the director until a condition holds. A bridge has to be given its
 * service with init before it can do real work. The director, the common record, StateManager and
 * CGPGBridge are shared beyond one test, so setup, teardown and the tests themselves put them into
 * a known state.
 */
#include "../TempFolder.h"
#include "app/CEnv.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "progress/CGPGBridge.h"
#include "progress/CUnityAdsListener.h"
#include "progress/CUserManager.h"
#include "progress/RatingReviewBridge.h"
#include "progress/RatingReviewListener.h"
#include "progress/StateManager.h"
#include "progress/UnityAdsBridge.h"
#include "services/ads/AdService.h"
#include "services/core/FrameQueue.h"
#include "services/games/GamesService.h"
#include "services/review/ReviewService.h"
#include "services/settings/Settings.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using gametest::TempFolder;

// The bridges on the device's services, with a running scene for the screens the services show.
class PlatformBridgesTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        director()->setDesignSize(engine::Size(1280, 720));
        director()->setRenderer(nullptr);
        engine::FileUtils::getInstance()->addSearchPath(ORVIK_RES_DIR);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        step();
        // Has to come before the next line, because record() reaches the common record through the
        // user manager.
        CSingletonBase<CEnv>::getInstance()->initUserManager();
        record().reviewAnswered = false;
        // The review test expects exactly this store address to be opened.
        settings.apply(R"({"store_url": "https://store.example/orvik", "ad_placement": "rewarded_video",
                           "leaderboards": {"total_stars": "stars", "quest_score": "quests"}})",
                       "test");
    }
    // StateManager keeps the service pointer and the callback in statics that outlive a test. By
    // now the test's local GamesService and the vector its callback captured are gone, so both are
    // cleared before another test can reach them.
    void TearDown() override {
        StateManager::gameServices = nullptr;
        StateManager::isSignedIn = false;
        StateManager::setCallback(nullptr);
        director()->reset();
    }

    static engine::Director* director() { return engine::Director::getInstance(); }
    static CommonDb& record() { return CSingletonBase<CEnv>::getInstance()->getUserManager()->getCommonDb(); }
    // The queue runs before the director, so whatever a service queued for the game is applied
    // before the scene advances in the same step.
    void step() {
        frames.runFrame();
        director()->mainLoop(1.0f / 60.0f);
    }
    // Gives up after 20 seconds so that a missing event fails the test instead of hanging it. The
    // condition is evaluated once more at the end, so the result reflects the state after the last
    // frame. It sleeps only when the queue had nothing to run, which leaves time for work on other
    // threads.
    bool stepUntil(const std::function<bool()>& condition) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            if (frames.runFrame() == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            director()->mainLoop(1.0f / 60.0f);
        }
        return condition();
    }
    // The fixture's scene starts without children, so a child found here is taken as a screen put
    // up by a service.
    bool screenIsUp() const { return !director()->getRunningScene()->getChildren().empty(); }

    // These members outlive the services, which are locals of the test bodies.
    services::FrameQueue frames;
    services::Settings settings;
    TempFolder folder;
    engine::Scene* scene = nullptr;
};

TEST_F(PlatformBridgesTest, TheReviewPromptIsAskedForUntilThePlayerAnswersAndAlwaysWhenForced) {
    std::vector<std::string> opened;
    // Stands in for opening a browser: it notes the address and reports success.
    services::ReviewService review(frames, settings, folder.path(), [&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    RatingReviewBridge bridge;
    bridge.setListener();
    bridge.init(&review);

    record().reviewAnswered = true;
    bridge.showReviewRequestPopup(false);
    // An absence cannot be waited for, so a fixed run of 20 frames gives the prompt its chance to
    // appear.
    for (int i = 0; i < 20; ++i) {
        step();
    }
    EXPECT_FALSE(screenIsUp()) << "the player has answered";

    // The flag is still set from above, so only the forced argument can bring the screen up.
    bridge.showReviewRequestPopup(true);
    ASSERT_TRUE(stepUntil([&] { return screenIsUp(); }));

    record().reviewAnswered = false;
    // The listener is called directly, without pressing anything on the screen; it writes to the
    // same common record.
    RatingReviewListener listener;
    listener.onRemindLater();
    EXPECT_FALSE(record().reviewAnswered) << "later is no answer";
    listener.onDeclineToRate();
    EXPECT_TRUE(record().reviewAnswered);

    record().reviewAnswered = false;
    EXPECT_TRUE(bridge.showReviewPageDirectly());
    EXPECT_TRUE(record().reviewAnswered);
    // The result and the answered flag are checked straight after the call, while the address may
    // reach the opener only on a later frame.
    ASSERT_TRUE(stepUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened.front(), "https://store.example/orvik");
    review.waitUntilIdle();
}

TEST_F(PlatformBridgesTest, TheRatingPageWithoutAStoreAddressReportsThatNothingOpened) {
    // Default settings without a store address, used in place of the fixture's filled ones.
    services::Settings noStore;
    bool opened = false;
    services::ReviewService review(frames, noStore, folder.path(), [&](const std::string&) {
        opened = true;
        return true;
    });
    RatingReviewBridge bridge;
    // Both failures return false, so the bridge is asked once before init and once after it to
    // cover each cause separately.
    EXPECT_FALSE(bridge.showReviewPageDirectly()) << "no service";
    bridge.init(&review);
    EXPECT_FALSE(bridge.showReviewPageDirectly()) << "no store address";
    EXPECT_FALSE(opened);
    review.waitUntilIdle();
}

TEST_F(PlatformBridgesTest, TheAdBridgeRegistersItsListenerAndPlaysTheClipOnShow) {
    services::AdService ads(frames, settings);
    UnityAdsBridge bridge;
    EXPECT_EQ(bridge.getPlacementState(), services::AdPlacementState::NotAvailable);
    EXPECT_FALSE(bridge.isReady());
    // The listener may be set before a service exists. The bridge keeps the one it made, returns
    // the same pointer on a second call, and hands it to the service in init; getListener stays
    // null until then.
    CUnityAdsListener* listener = bridge.setListener();
    EXPECT_EQ(bridge.setListener(), listener) << "made once";
    EXPECT_EQ(bridge.getListener(), nullptr) << "no service holds it yet";
    bridge.init(&ads);
    EXPECT_EQ(bridge.getListener(), listener);
    EXPECT_TRUE(bridge.isSupported());
    ASSERT_TRUE(stepUntil([&] { return bridge.isReady(); }));
    EXPECT_EQ(bridge.getPlacementState(), services::AdPlacementState::Ready);

    bridge.show();
    // Two waits are needed: the scene is also empty before the clip starts, so waiting only for an
    // empty scene would pass without a clip.
    ASSERT_TRUE(stepUntil([&] { return screenIsUp(); })) << "the clip plays over the scene";
    ASSERT_TRUE(stepUntil([&] { return !screenIsUp(); })) << "and ends";
    bridge.removeListener();
    EXPECT_EQ(ads.listener(), nullptr);
}

TEST_F(PlatformBridgesTest, SignInFetchesThePlayerAndConnectsTheBridge) {
    services::GamesService games(frames, settings, folder.path());
    CGPGBridge* bridge = CSingletonBase<CGPGBridge>::getInstance();
    // The bridge is a singleton and may carry a status from earlier use, so the test sets its own
    // starting point.
    bridge->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);
    std::vector<int> forwarded;
    StateManager::setCallback([&](services::GamesAuthOperation, int status) { forwarded.push_back(status); });
    StateManager::Init(&games);
    // A repeated Init with the same service must not start another sign-in; the single forwarded
    // status below proves it.
    StateManager::Init(&games);
    EXPECT_EQ(StateManager::GetGameServices(), &games);
    ASSERT_TRUE(stepUntil([&] { return bridge->getLoginStatus() == GPG_LOGIN_STATUS_CONNECTED; }));
    EXPECT_TRUE(StateManager::isSignedIn);
    EXPECT_FALSE(StateManager::PlayerID.empty());
    EXPECT_EQ(forwarded, std::vector<int>{1}) << "one sign-in, forwarded once";

    StateManager::SignOut();
    ASSERT_TRUE(stepUntil([&] { return !StateManager::isSignedIn; }));
    EXPECT_EQ(bridge->getLoginStatus(), GPG_LOGIN_STATUS_DISCONNECTED);

    // A sign-in whose player cannot be fetched must not leave the screens waiting.
    bridge->setLoginStatus(GPG_LOGIN_STATUS_WAITING_RESPONSE);
    // Set while signed out, so that the next sign-in is the one whose player fetch fails.
    games.faults().set("player", services::Fault{0, 1, "no player", 1});
    StateManager::SignIn();
    // Waits for any status other than waiting, so a wrong final status shows up by value in the
    // next check.
    ASSERT_TRUE(stepUntil([&] { return bridge->getLoginStatus() != GPG_LOGIN_STATUS_WAITING_RESPONSE; }));
    EXPECT_EQ(bridge->getLoginStatus(), GPG_LOGIN_STATUS_DISCONNECTED);
    games.waitUntilIdle();
}

// The result is cut silently: 300 characters go in and the first 255 come back.
TEST(StateManagerFormat, FormatsAsPrintfAndCutsAt255Characters) {
    EXPECT_EQ(__printf("%s(%d)", "score", 42), "score(42)");
    EXPECT_EQ(__printf("%s", std::string(300, 'x').c_str()), std::string(255, 'x'));
}

} // namespace
