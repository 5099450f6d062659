#include "IdleSceneTestSupport.h"

#include "../../engine/support/TempDir.h"
#include "app/CConfigManager.h"
#include "engine/files/UserDefault.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/scenes/CIdleSceneRoad.h"
#include "idle_battle/scenes/CLanguageSelectionScene.h"
#include "idle_battle/scenes/CLogoScene.h"
#include "idle_battle/scenes/CNoticeScene.h"
#include "idle_battle/scenes/CPrologueScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

using idletest::IdleSceneTest;
using idletest::RecordingScene;

namespace {

// The screen that the boot road leads to; it only has to be told apart from the boot screens.
class IntroStandIn : public CBaseScene {
public:
    // The screen is wrapped in a scene as a direct child, because shown() searches only the
    // children of the running scene.
    static engine::Scene* createScene() {
        auto* intro = new IntroStandIn();
        intro->init();
        intro->autorelease();
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(intro);
        return scene;
    }
};

// The boot screens over the shipped records and texts, with a key-value store of their own.
class BootScreensTest : public IdleSceneTest {
protected:
    // The order matters: the variable must point to the temporary directory before reload(), or
    // the store would go on with the values of the machine's user. The configuration has to be set
    // up before a version can be put into it.
    void SetUp() override {
        IdleSceneTest::SetUp();
        const char* kept = std::getenv("XDG_DATA_HOME");
        // The value is copied, since the pointer from getenv may no longer hold once setenv has
        // run. The flag keeps an unset variable apart from an empty one.
        hadDataHome = kept != nullptr;
        keptDataHome = kept != nullptr ? kept : "";
        ::setenv("XDG_DATA_HOME", data.path().c_str(), 1);
        store()->reload();
        CEnv* env = CEnv::getInstance();
        env->setDesignSize(1280, 720);
        ASSERT_TRUE(env->initConfigManager());
        env->getConfigManager()->setVersionType(VERSION_TYPE_PELVANE);
        useShippedStringTable();
        // Factories are registered for the whole process, so the present one is kept and put back
        // in TearDown.
        keptIntro = CIdleSceneRoad::getFactory("intro");
        CIdleSceneRoad::setFactory("intro", [] { return IntroStandIn::createScene(); });
    }
    void TearDown() override {
        CIdleSceneRoad::setFactory("intro", keptIntro);
        CEnv::getInstance()->setStringTable(nullptr);
        // The variable goes back before the reload, so that the store reads its usual place again.
        hadDataHome ? ::setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
        store()->reload();
        IdleSceneTest::TearDown();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    // Time is counted at sixty frames a second. Rounding matters: 2.1f * 60 falls just short of
    // 126, and cutting it would lose a frame.
    static void seconds(float s) { frames(static_cast<int>(std::lround(s * 60.0f))); }

    // Finds the screen by its type. Null means that nothing runs or that another screen is up,
    // which the tests use to tell where the road has led.
    template <typename T> static T* shown() {
        engine::Scene* running = director()->getRunningScene();
        if (running == nullptr) {
            return nullptr;
        }
        for (engine::Node* child : running->getChildren()) {
            if (auto* screen = dynamic_cast<T*>(child)) {
                return screen;
            }
        }
        return nullptr;
    }
    // Makes a boot screen the running scene, as the screen before it would, and lets it come in.
    template <typename T> T* enter(const std::string& name) {
        CBaseScene::replaceScene(
            nullptr, name, [] { return T::createScene(); }, -1, 0.0f);
        frames(2);
        return shown<T>();
    }
    // Presses and releases in the middle of the 1280 by 720 design size, with no frame in between.
    static void tapScreen() {
        touch(0, engine::Vec2(640, 360));
        release(0, engine::Vec2(640, 360));
    }

    // The test framework builds a new fixture for each test, so no stored value passes from one
    // test to the next.
    enginetest::TempDir data;
    CBaseScene::SceneFactory keptIntro;
    bool hadDataHome = false;
    std::string keptDataHome;
};

TEST_F(BootScreensTest, TheLogoFadesInAndTheStoredValuesPickTheNextScreen) {
    struct Case {
        const char* what;
        int noticeCount; // -2: absent
        bool prologueSeen;
        int noticeAfter;
        const char* next;
    };
    // A count above zero leads to the notice, and at zero the prologue flag decides. A missing
    // count is written as 3. The logo takes nothing off: a count of 1 is still 1 afterwards.
    for (Case c :
         {Case{"first start", -2, false, 3, "notice"}, Case{"starts left", 1, false, 1, "notice"},
          Case{"notice used up", 0, false, 0, "prologue"}, Case{"prologue seen", 0, true, 0, "intro"}}) {
        // The cases share one store, and absent differs from zero, so the key is really removed
        // before a case sets its own count.
        store()->deleteValueForKey(CLogoScene::kNoticeCountKey);
        if (c.noticeCount != -2) {
            store()->setIntegerForKey(CLogoScene::kNoticeCountKey, c.noticeCount);
        }
        store()->setBoolForKey(CLogoScene::kHidePrologueKey, c.prologueSeen);
        CLogoScene* logo = enter<CLogoScene>("logo");
        ASSERT_NE(logo, nullptr) << c.what;
        engine::Label* name = logo->getLabel("logo");
        EXPECT_EQ(name->getString(), "Orvik Mobile");
        EXPECT_EQ(name->getDisplayedOpacity(), 0) << "nothing shows for the first half second";
        seconds(2.1f);
        EXPECT_EQ(name->getDisplayedOpacity(), 255) << c.what;
        EXPECT_EQ(shown<CLogoScene>(), logo) << "the logo stays for three seconds";
        // The default of -5 is no possible count, so a missing key cannot pass for a stored one.
        EXPECT_EQ(store()->getIntegerForKey(CLogoScene::kNoticeCountKey, -5), c.noticeAfter) << c.what;
        // 2.1 + 1.5 seconds passes the three-second mark and leaves about half a second for the
        // change of scene.
        seconds(1.5f);
        EXPECT_EQ(CBaseScene::getNextLoadingSceneName(), c.next) << c.what;
        // The name alone tells only what was asked for; this checks that the screen is really
        // running.
        bool arrived = std::string(c.next) == "notice"     ? shown<CNoticeScene>() != nullptr
                       : std::string(c.next) == "prologue" ? shown<CPrologueScene>() != nullptr
                                                           : shown<IntroStandIn>() != nullptr;
        EXPECT_TRUE(arrived) << c.what;
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(BootScreensTest, AnotherVersionKeepsEveryBootScreenWhereItIs) {
    // Without the accepted version (here none at all, which the configuration also reports) nothing moves.
    CEnv::getInstance()->getConfigManager()->setVersionType(VERSION_TYPE_NONE);
    CLogoScene* logo = enter<CLogoScene>("logo");
    // Four seconds outlast the logo's three. The fade still completes, so only the step to the
    // next screen is held back.
    seconds(4.0f);
    EXPECT_EQ(shown<CLogoScene>(), logo);
    EXPECT_EQ(logo->getLabel("logo")->getDisplayedOpacity(), 255);

    CNoticeScene* notice = enter<CNoticeScene>("notice");
    // By now the tap line shows, so the tap comes at a time when it would otherwise count.
    seconds(1.2f);
    tapScreen();
    seconds(1.0f);
    EXPECT_EQ(shown<CNoticeScene>(), notice);
    // An empty list passes too; the loop only rules out stops for some other reason.
    for (const std::string& stop : stops) {
        EXPECT_NE(stop.find("no product version"), std::string::npos) << stop;
    }
}

TEST_F(BootScreensTest, TheNoticeTakesATapOnlyOnceItsTapLineShows) {
    // The flag picks the screen after the notice, so both values are run.
    for (bool prologueSeen : {false, true}) {
        store()->setIntegerForKey(CLogoScene::kNoticeCountKey, 3);
        store()->setBoolForKey(CLogoScene::kHidePrologueKey, prologueSeen);
        CNoticeScene* notice = enter<CNoticeScene>("notice");
        ASSERT_NE(notice, nullptr);
        engine::Label* tapLine = notice->getLabel("tap_to_start");
        EXPECT_EQ(tapLine->getString(), "TAP TO START");
        EXPECT_EQ(tapLine->getPosition(), engine::Vec2(640, 70));
        EXPECT_FALSE(tapLine->isVisible());
        // A tap at half a second is neither counted nor remembered: half a second later the count
        // is still 3 and the notice is still up.
        seconds(0.5f);
        tapScreen();
        seconds(0.5f);
        EXPECT_EQ(store()->getIntegerForKey(CLogoScene::kNoticeCountKey, -5), 3) << "too early";
        EXPECT_EQ(shown<CNoticeScene>(), notice);

        seconds(0.2f);
        EXPECT_TRUE(tapLine->isVisible());
        // The second tap arrives before the scene has changed. The count must go from 3 to 2, not
        // to 1, and it is stored at once, without waiting for the next screen.
        tapScreen();
        tapScreen();
        EXPECT_EQ(store()->getIntegerForKey(CLogoScene::kNoticeCountKey, -5), 2) << "one tap counts";
        seconds(0.5f);
        if (prologueSeen) {
            EXPECT_NE(shown<IntroStandIn>(), nullptr);
        } else {
            EXPECT_NE(shown<CPrologueScene>(), nullptr);
        }
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(BootScreensTest, ThePrologueTypesItsPagesAndHandsOverToTheIntroOnce) {
    CPrologueScene* prologue = enter<CPrologueScene>("prologue");
    ASSERT_NE(prologue, nullptr);
    ASSERT_EQ(prologue->getLastTextIndex(), 9);
    engine::Label* first = prologue->getLabel("text_0");
    EXPECT_EQ(first->getString(), "Long ago, the northern lights kept the frozen valley safe.");
    EXPECT_FALSE(first->isVisible());
    // Touches stay off while a page is being typed, so a tap cannot turn it early.
    EXPECT_FALSE(prologue->isTouchDispatchEnabled());
    // Laid out on the first background, which fills the screen at two thirds of its pixel size.
    EXPECT_NEAR(first->getPosition().x, 640.0f, 0.5f);
    EXPECT_NEAR(first->getPosition().y, 580.0f, 0.5f);

    // Assumes no typing speed: frames run until touches are accepted at the given index, for at
    // most 2400 frames or forty seconds. A page that never opens for touches ends in a failed
    // assertion and not in an endless loop.
    auto runUntilPageBreak = [&](int objectIndex) {
        for (int i = 0; i < 60 * 40 &&
                        !(prologue->isTouchDispatchEnabled() && prologue->getObjectIndex() == objectIndex);
             ++i) {
            frames(1);
        }
        return prologue->isTouchDispatchEnabled();
    };
    // The index names the text that comes next: at 3, texts 0 to 2 are showing and text 3 is still
    // hidden.
    ASSERT_TRUE(runUntilPageBreak(3));
    EXPECT_TRUE(prologue->getLabel("text_2")->isVisible());
    EXPECT_FALSE(prologue->getLabel("text_3")->isVisible());

    // A tap turns the page at once; the page's own timer then finds its token spent.
    tapScreen();
    frames(2);
    EXPECT_EQ(prologue->getBackgroundIndex(), 1);
    EXPECT_FALSE(prologue->getLabel("text_0")->isVisible());
    // Longer than the three seconds of the page's timer. Had it still counted, the background
    // would have moved on to 2.
    seconds(3.5f);
    EXPECT_EQ(prologue->getBackgroundIndex(), 1);

    // Left alone, the second page turns after three seconds.
    ASSERT_TRUE(runUntilPageBreak(7));
    seconds(3.1f);
    EXPECT_EQ(prologue->getBackgroundIndex(), 2);
    EXPECT_FALSE(prologue->getLabel("text_6")->isVisible());

    // After the last text the heroes step in one by one, in their own order.
    std::vector<int> order;
    // Looks after every single frame and notes a hero when first visible, so the list gives the
    // order of appearance. Thirty seconds is the limit if one stays away.
    for (int i = 0; i < 60 * 30 && order.size() < 5; ++i) {
        frames(1);
        for (int n = 0; n < 5; ++n) {
            bool visible = prologue->getSprite("character_" + std::to_string(n))->isVisible();
            if (visible && std::find(order.begin(), order.end(), n) == order.end()) {
                order.push_back(n);
            }
        }
    }
    EXPECT_EQ(order, (std::vector<int>{4, 1, 0, 2, 3}));
    EXPECT_TRUE(prologue->getLabel("text_9")->isVisible());
    EXPECT_TRUE(prologue->isTouchDispatchEnabled());
    // The flag is written by the tap at the end, not by the last text showing. From then on a
    // start with no notices left goes straight to the intro.
    EXPECT_FALSE(store()->getBoolForKey(CLogoScene::kHidePrologueKey, false));
    tapScreen();
    EXPECT_TRUE(store()->getBoolForKey(CLogoScene::kHidePrologueKey, false));
    seconds(0.5f);
    EXPECT_NE(shown<IntroStandIn>(), nullptr);
    // Outlasts the three-second timer of the last page, which would otherwise be able to act on a
    // screen that has already gone.
    seconds(3.5f);
    EXPECT_NE(shown<IntroStandIn>(), nullptr) << "the end's timer does nothing after the tap";
    EXPECT_TRUE(stops.empty());
}

TEST_F(BootScreensTest, TheLanguagePopupReportsItsSelectionOnClose) {
    RecordingScene* parent = addScene("idle_test");
    parent->setTouchEnabled(true);
    // The first round closes the popup untouched and the second presses a language before closing,
    // so the two lists of events differ only by that press.
    for (bool pressLanguage : {false, true}) {
        parent->events.clear();
        auto* popup = static_cast<CLanguageSelectionScene*>(CBasePopupScene::showPopupScene(
            parent, "language_selection", [] { return CLanguageSelectionScene::create(); }, -1, false));
        ASSERT_NE(popup, nullptr);
        frames(4);
        EXPECT_EQ(popup->getLabel("lang_kr")->getString(), "한국어");
        if (pressLanguage) {
            // The menu sits inside the popup, while touches are given in world coordinates.
            engine::Vec2 at = popup->getMenu("lang_kr")->getWorldPosition();
            touch(0, at);
            release(0, at);
            // The press alone confirms nothing, and the popup stays open until its close button is
            // used.
            EXPECT_EQ(popup->getConfirmedSelection(), CLanguageSelectionScene::kNoSelection);
        }
        engine::Vec2 at = popup->getMenu("close")->getWorldPosition();
        touch(0, at);
        release(0, at);
        frames(2);
        std::vector<std::string> expected;
        if (pressLanguage) {
            // A language button hands the press on to the opener with an empty result.
            expected.push_back("callback:::-1:noinput");
        }
        // The close report comes last and reads the same in both rounds.
        expected.push_back("callback:language_selection:close:-1:noinput");
        EXPECT_EQ(parent->events, expected);
    }
    EXPECT_TRUE(stops.empty());
}

} // namespace
