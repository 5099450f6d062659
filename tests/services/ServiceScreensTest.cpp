/*
 * Puts the leaderboard screen, the ad clip player and the review prompt on a real running scene
 * and checks what they show and how they answer, alone and behind their services. The fixture
 * turns two loops together, the services' frame queue and the engine's director, so a service
 * result and the screen it brings up move on in the same steps. Tests find labels and buttons by
 * walking the node tree and act on them with touch and key events. The director is one shared
 * instance, so it is reset around each test.
 */
#include "ServiceTestSupport.h"

#include "engine/files/FileUtils.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "services/ads/AdClipPlayer.h"
#include "services/ads/AdService.h"
#include "services/games/GamesService.h"
#include "services/games/LeaderboardScreen.h"
#include "services/review/ReviewPrompt.h"
#include "services/review/ReviewService.h"
#include "services/settings/Settings.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace services {
namespace {

// At this step 240 frames are four seconds of engine time.
constexpr float kFrame = 1.0f / 60.0f;

// The screens of the services on a running scene of the game's design size, with the built resources.
class ServiceScreensTest : public ::testing::Test {
public:
    // The reset comes first because the director is shared and may still hold an earlier test's
    // scene. The last step lets the new scene start running before a test puts anything on it.
    void SetUp() override {
        director()->reset();
        director()->setDesignSize(engine::Size(1280, 720));
        director()->setRenderer(nullptr);
        engine::FileUtils::getInstance()->addSearchPath(ORVIK_RES_DIR);
        scene = engine::Scene::create();
        director()->runWithScene(scene);
        step();
    }
    void TearDown() override { director()->reset(); }

    static engine::Director* director() { return engine::Director::getInstance(); }
    // One frame of the services and of the engine.
    void step(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // Services go first, so a screen they put up in this step is already part of the
            // engine's frame.
            frames.runFrame();
            director()->mainLoop(kFrame);
        }
    }
    // Frames until the condition holds; the services' disk work runs on their own threads, so frames
    // that find nothing to do wait a moment. At most `limit` frames that did work.
    bool stepUntil(const std::function<bool()>& condition, int limit = 1200) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // Idle frames still move the engine on but do not count towards the limit; when no service
        // work comes in at all, the 20 seconds of real time end the loop.
        for (int i = 0; i < limit && !condition() && std::chrono::steady_clock::now() < deadline;) {
            if (frames.runFrame() == 0) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            } else {
                ++i;
            }
            director()->mainLoop(kFrame);
        }
        return condition();
    }

    // Walks the tree depth first, a node before its children. It goes on below a button too, which
    // is how the button's title is found, and it takes no notice of visibility, so a hidden label
    // is listed like a shown one.
    static void collect(engine::Node* node, std::vector<std::string>& texts,
                        std::vector<engine::ui::Button*>& buttons) {
        if (auto* label = dynamic_cast<engine::Label*>(node)) {
            texts.push_back(label->getString());
        }
        if (auto* button = dynamic_cast<engine::ui::Button*>(node)) {
            buttons.push_back(button);
        }
        for (engine::Node* child : node->getChildren()) {
            collect(child, texts, buttons);
        }
    }
    static std::vector<std::string> textsOf(engine::Node* root) {
        std::vector<std::string> texts;
        std::vector<engine::ui::Button*> buttons;
        collect(root, texts, buttons);
        return texts;
    }
    // Compares whole strings, so a search for 42 would not be satisfied by a score of 420.
    static bool shows(engine::Node* root, const std::string& text) {
        for (const std::string& shown : textsOf(root)) {
            if (shown == text) {
                return true;
            }
        }
        return false;
    }
    // Taps the button whose title is the text, at its centre on the screen.
    static bool tap(engine::Node* root, const std::string& title) {
        std::vector<std::string> texts;
        std::vector<engine::ui::Button*> buttons;
        collect(root, texts, buttons);
        for (engine::ui::Button* button : buttons) {
            // A button is known by the labels beneath it, so the first one whose subtree holds the
            // title is tapped.
            if (!shows(button, title)) {
                continue;
            }
            const engine::Size size = button->getContentSize();
            const engine::Vec2 at =
                button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
            // Touches are sent in world coordinates, and beginning and ending at one point makes
            // them a tap. True means that the touch was sent, not that the button acted on it;
            // callers check the outcome.
            director()->getEventDispatcher()->handleTouchesBegin({0}, {at});
            director()->getEventDispatcher()->handleTouchesEnd({0}, {at});
            return true;
        }
        return false;
    }
    static void pressBack() {
        director()->getEventDispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, true);
        director()->getEventDispatcher()->handleKey(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    }
    // Replaces the running scene, as a scene switch of the game does.
    void replaceScene() {
        // The fixture's scene pointer still names the old scene afterwards, so a test that goes on
        // using it must set it again.
        director()->replaceScene(engine::Scene::create());
        step(2);
    }

    FrameQueue frames;
    testing::TempFolder folder;
    engine::Scene* scene = nullptr;
};

// Leaderboards -----------------------------------------------------------------------------------------

// Twenty Hangul letters: wider than a row leaves for a name.
const std::string kLongName = "가나다라마바사아자차카타파하가나다라마바";

// The rows cover a plain player, one without a name, and one whose name is too long beside a
// seven-digit score; the second board has no entries.
std::vector<Leaderboard> twoBoards() {
    return {Leaderboard{"stars", {{1, "p1", "Mira", 57}, {2, "p2", "", 31}, {3, "p3", kLongName, 1234567}}},
            Leaderboard{"quests", {}}};
}

TEST_F(ServiceScreensTest, TheLeaderboardScreenShowsBothBoardsInTheGamesTexts) {
    // An empty string is this lookup's answer for a key it does not know, and the screen then
    // falls back to its own text or to the board's id.
    LeaderboardScreen screen([](const std::string& key) {
        return key == "UI_LEADERBOARD_STARS" ? std::string("Total stars") : std::string();
    });
    // Empty until the callback runs, which tells no answer yet from an answer of false.
    std::optional<bool> closed;
    screen.presentLeaderboards(twoBoards(), [&](bool shown) { closed = shown; });
    step();
    ASSERT_TRUE(screen.isShowing());
    engine::Node* root = screen.overlay();
    EXPECT_EQ(root->getParent(), scene);
    EXPECT_TRUE(shows(root, "Leaderboards")) << "the English text stands in for an unknown key";
    EXPECT_TRUE(shows(root, "Total stars"));
    EXPECT_TRUE(shows(root, "quests")) << "a board without a text is named by its id";
    EXPECT_TRUE(shows(root, "Mira"));
    EXPECT_TRUE(shows(root, "57"));
    EXPECT_TRUE(shows(root, "p2")) << "a player without a name is shown by id";
    EXPECT_TRUE(shows(root, "No scores yet")) << "the empty board says so";
    bool cut = false;
    for (const std::string& text : textsOf(root)) {
        // The size check comes first: without it the subtraction would wrap for texts shorter than
        // three bytes.
        if (text.size() > 3 && text.compare(text.size() - 3, 3, "...") == 0) {
            const std::string kept = text.substr(0, text.size() - 3);
            // A Hangul letter is three bytes in UTF-8, so the full name has 60. A cut to 12
            // letters keeps 36 bytes, a multiple of three and a true start of the name; 37 bytes
            // would mean a split letter and fail.
            cut = kLongName.compare(0, kept.size(), kept) == 0 && kept.size() % 3 == 0 &&
                  kept.size() < kLongName.size();
        }
    }
    EXPECT_TRUE(cut) << "a long name gives way to the score, whole letters only";
    EXPECT_FALSE(closed.has_value());
}

TEST_F(ServiceScreensTest, EveryWayOfLeavingTheLeaderboardScreenAnswersOnce) {
    struct Case {
        const char* name;
        std::function<void(ServiceScreensTest&, LeaderboardScreen&)> leave;
    };
    const std::vector<Case> cases = {
        {"close button",
         [](ServiceScreensTest&, LeaderboardScreen& s) { EXPECT_TRUE(tap(s.overlay(), "Close")); }},
        {"back key", [](ServiceScreensTest&, LeaderboardScreen&) { pressBack(); }},
        {"scene replaced", [](ServiceScreensTest& t, LeaderboardScreen&) { t.replaceScene(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LeaderboardScreen screen;
        int answers = 0;
        bool shownFlag = false;
        screen.presentLeaderboards(twoBoards(), [&](bool shown) {
            ++answers;
            shownFlag = shown;
        });
        step();
        c.leave(*this, screen);
        step(2);
        EXPECT_EQ(answers, 1);
        // Leaving by a scene change answers true as well, since the screen had been shown.
        EXPECT_TRUE(shownFlag);
        EXPECT_FALSE(screen.isShowing());
        engine::Scene* running = director()->getRunningScene();
        EXPECT_TRUE(running->getChildren().empty()) << "the overlay is taken off the scene";
        scene = running;
    }
}

TEST_F(ServiceScreensTest, TheLeaderboardScreenWithoutASceneOrWhileUpIsNotShown) {
    LeaderboardScreen screen;
    std::vector<bool> answers;
    screen.presentLeaderboards(twoBoards(), [&](bool shown) { answers.push_back(shown); });
    // The refusal comes inside this second call, before any frame, and leaves the first request
    // unanswered.
    screen.presentLeaderboards(twoBoards(), [&](bool shown) { answers.push_back(shown); });
    EXPECT_EQ(answers, std::vector<bool>{false}) << "a second request while one is up";
    screen.close();
    step();

    director()->reset();
    LeaderboardScreen noScene;
    noScene.presentLeaderboards(twoBoards(), [&](bool shown) { answers.push_back(shown); });
    // In order: the refused second request, the first one closed by close(), and the request made
    // with no scene running.
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
}

TEST_F(ServiceScreensTest, TheGamesServiceShowsItsBoardsOnTheScreenAndReportsTheClose) {
    Settings settings;
    settings.apply(R"({"leaderboards": {"total_stars": "stars", "quest_score": "quests"}})", "test");
    GamesService games(frames, settings, folder.path());
    LeaderboardScreen screen;
    games.setLeaderboardPresenter(&screen);
    games.start();
    ASSERT_TRUE(stepUntil([&] { return games.isAuthorized(); }));
    auto submitted = games.submitScore("quests", 420);
    // The score has to be stored before the boards are fetched, or 420 would be missing.
    ASSERT_TRUE(stepUntil([&] { return submitted.isComplete(); }));

    auto shown = games.showAllLeaderboards();
    ASSERT_TRUE(stepUntil([&] { return screen.isShowing(); }));
    EXPECT_TRUE(shows(screen.overlay(), "stars"));
    EXPECT_TRUE(shows(screen.overlay(), "quests"));
    EXPECT_TRUE(shows(screen.overlay(), "420"));
    EXPECT_TRUE(shown.isPending()) << "the result waits for the player to close the screen";
    screen.close();
    ASSERT_TRUE(stepUntil([&] { return shown.isComplete(); }));
    EXPECT_TRUE(shown.succeeded());

    games.faults().set("show", Fault{0, code(GamesError::ScreenFailed), "refused", 1});
    auto refused = games.showAllLeaderboards();
    ASSERT_TRUE(stepUntil([&] { return refused.isComplete(); }));
    EXPECT_EQ(refused.error(), code(GamesError::ScreenFailed));
    EXPECT_FALSE(screen.isShowing());
    // The screen is declared after the service and destroyed before it, so the service has to let
    // go of the pointer first.
    games.setLeaderboardPresenter(nullptr);
    games.waitUntilIdle();
}

// The ad clip ------------------------------------------------------------------------------------------

struct AdResult {
    // No calls and a failed playback are the starting values, so a callback that never runs cannot
    // pass for a completed clip.
    int calls = 0;
    AdPlayback playback = AdPlayback::Failed;
    std::string message;
};

TEST_F(ServiceScreensTest, TheAdClipPlaysToItsEndAndCountsAsCompleted) {
    AdClipPlayer player;
    AdResult result;
    player.presentAd("rewarded_video", [&](AdPlayback playback, const std::string& message) {
        ++result.calls;
        result.playback = playback;
        result.message = message;
    });
    step();
    ASSERT_TRUE(player.isPlaying());
    EXPECT_TRUE(shows(player.overlay(), "Skip"));
    // About five seconds of clip: it must not end early, and it must end.
    step(240);
    EXPECT_EQ(result.calls, 0) << "still playing after four seconds";
    ASSERT_TRUE(stepUntil([&] { return result.calls > 0; }, 240));
    EXPECT_EQ(result.calls, 1);
    EXPECT_EQ(result.playback, AdPlayback::Completed) << result.message;
    step(2);
    EXPECT_TRUE(scene->getChildren().empty());
}

TEST_F(ServiceScreensTest, TheAdClipEndsSkippedOrFailedWhenItDoesNotPlayThrough) {
    struct Case {
        const char* name;
        std::string clip;
        // Null where the clip itself is at fault and nobody interrupts.
        std::function<void(ServiceScreensTest&, AdClipPlayer&)> interrupt;
        AdPlayback expected;
    };
    const std::vector<Case> cases = {
        {"skip button", AdClipPlayer::kClipFile,
         [](ServiceScreensTest&, AdClipPlayer& p) { EXPECT_TRUE(tap(p.overlay(), "Skip")); },
         AdPlayback::Skipped},
        {"back key", AdClipPlayer::kClipFile, [](ServiceScreensTest&, AdClipPlayer&) { pressBack(); },
         AdPlayback::Skipped},
        {"scene replaced", AdClipPlayer::kClipFile,
         [](ServiceScreensTest& t, AdClipPlayer&) { t.replaceScene(); }, AdPlayback::Failed},
        {"missing clip", "ads/no_such_clip.mp4", nullptr, AdPlayback::Failed},
        {"not a video", "config/services.json", nullptr, AdPlayback::Failed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdClipPlayer player({}, c.clip);
        AdResult result;
        player.presentAd("rewarded_video", [&](AdPlayback playback, const std::string& message) {
            ++result.calls;
            result.playback = playback;
            result.message = message;
        });
        // Half a second in, a good clip of about five seconds is still playing, so the
        // interruption lands in mid-play. For a bad clip the answer may come during these frames
        // or the next sixty.
        step(30);
        if (c.interrupt) {
            EXPECT_EQ(result.calls, 0);
            c.interrupt(*this, player);
        }
        step(60);
        // Ninety frames in all are 1.5 seconds, so the clip cannot have reached its own end.
        EXPECT_EQ(result.calls, 1);
        EXPECT_EQ(result.playback, c.expected);
        EXPECT_FALSE(player.isPlaying());
        scene = director()->getRunningScene();
        EXPECT_TRUE(scene->getChildren().empty());
    }
}

TEST_F(ServiceScreensTest, TheAdServiceReportsTheClipsOutcome) {
    Settings settings;
    settings.apply(R"({"ad_placement": "rewarded_video"})", "test");
    AdService ads(frames, settings);
    AdClipPlayer player;
    struct Listener : AdListener {
        std::vector<std::string> events;
        void onAdStart(const std::string&) override { events.push_back("start"); }
        void onAdFinish(const std::string&, AdFinishState state) override {
            // The state is written as its number; a skipped clip gives finish 1.
            events.push_back("finish " + std::to_string(static_cast<int>(state)));
        }
        void onAdError(int error, const std::string&) override {
            events.push_back("error " + std::to_string(error));
        }
    } listener;
    ads.setListener(&listener);
    ads.setPresenter(&player);
    ads.initialize();
    ASSERT_TRUE(stepUntil([&] { return ads.isReady(); }));
    ads.show();
    ASSERT_TRUE(stepUntil([&] { return player.isPlaying(); }));
    player.skip();
    ASSERT_TRUE(stepUntil([&] { return listener.events.size() >= 2; }));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"start", "finish 1"}));
    // Player and listener are destroyed before the service, being declared after it, so both are
    // taken back here.
    ads.setPresenter(nullptr);
    ads.setListener(nullptr);
}

// The review prompt ------------------------------------------------------------------------------------

TEST_F(ServiceScreensTest, TheReviewPromptAnswersWithTheChosenButton) {
    struct Case {
        const char* name;
        std::function<void(ServiceScreensTest&, ReviewPrompt&)> answer;
        // Leaving without a choice, by the back key or a scene change, is expected to count as
        // Later.
        ReviewChoice expected;
    };
    const std::vector<Case> cases = {
        {"rate", [](ServiceScreensTest&, ReviewPrompt& p) { EXPECT_TRUE(tap(p.overlay(), "Rate")); },
         ReviewChoice::Rate},
        {"later", [](ServiceScreensTest&, ReviewPrompt& p) { EXPECT_TRUE(tap(p.overlay(), "Later")); },
         ReviewChoice::Later},
        {"decline", [](ServiceScreensTest&, ReviewPrompt& p) { EXPECT_TRUE(tap(p.overlay(), "No, thanks")); },
         ReviewChoice::Decline},
        {"back key", [](ServiceScreensTest&, ReviewPrompt&) { pressBack(); }, ReviewChoice::Later},
        {"scene replaced", [](ServiceScreensTest& t, ReviewPrompt&) { t.replaceScene(); },
         ReviewChoice::Later},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReviewPrompt prompt;
        std::vector<ReviewChoice> answers;
        prompt.presentReviewPrompt([&](ReviewChoice choice) { answers.push_back(choice); });
        step();
        ASSERT_TRUE(prompt.isShowing());
        EXPECT_TRUE(shows(prompt.overlay(), "Enjoying Orvik?"));
        c.answer(*this, prompt);
        step(2);
        EXPECT_EQ(answers, std::vector<ReviewChoice>{c.expected});
        EXPECT_FALSE(prompt.isShowing());
        scene = director()->getRunningScene();
        EXPECT_TRUE(scene->getChildren().empty());
    }
}

TEST_F(ServiceScreensTest, TheReviewServiceShowsThePromptUnforcedOnlyWithAStoreAddress) {
    for (const std::string& storeUrl : {std::string(), std::string("https://store.example/orvik")}) {
        SCOPED_TRACE(storeUrl.empty() ? "no store address" : "store address");
        Settings settings;
        settings.apply(R"({"store_url": ")" + storeUrl + R"("})", "test");
        // A folder for each pass keeps the first pass's Later from being read by the second.
        testing::TempFolder data;
        std::vector<std::string> opened;
        ReviewService review(frames, settings, data.path(), [&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ReviewPrompt prompt;
        review.setPresenter(&prompt);
        review.show(false);
        // Frames, background work and frames again let the unforced request run its course, so
        // that a prompt which stays away is a real refusal and not just a late one.
        step(5);
        review.waitUntilIdle();
        step(5);
        EXPECT_EQ(prompt.isShowing(), !storeUrl.empty());
        if (prompt.isShowing()) {
            prompt.choose(ReviewChoice::Rate);
            step(3);
            // The rating has to be settled before the next unforced request, which it must hold
            // back.
            review.waitUntilIdle();
            step(3);
            EXPECT_EQ(opened, std::vector<std::string>{storeUrl});
            review.show(false);
            step(5);
            EXPECT_FALSE(prompt.isShowing()) << "after rating only a forced prompt shows";
        }
        // A forced prompt shows in both passes: without a store address, and after the player has
        // rated.
        review.show(true);
        ASSERT_TRUE(stepUntil([&] { return prompt.isShowing(); }, 60));
        prompt.choose(ReviewChoice::Later);
        step(2);
        review.setPresenter(nullptr);
        review.waitUntilIdle();
    }
}

} // namespace
} // namespace services
