/*
 * Tests the in-game display parts against real layouts: status bar, minimap, message banner and
 * touch marks. A common fixture loads the tables, sets up the game status and puts layouts and
 * unit pictures into the scene; a fixture derived from it for each part loads that part's layout
 * and connects the object under test. The tests then change a rule, a unit, a map holder or a
 * touch, call the part's update, and read the result back from the layout's nodes by name. Game
 * status and user settings are shared through CEnv, so the fixtures set them anew or put them
 * back.
 */
#include "../ui/UiTestSupport.h"
#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "data/DataDungeon.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"
#include "engine/layout/CsbLoader.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/Text.h"
#include "progress/CUserManager.h"
#include "progress/UserDb.h"
#include "stage/CTilemapInfo.h"
#include "stage/CUnitBase.h"
#include "stage/GameRuleBase.h"
#include "stage/InGameMinimap.h"
#include "stage/InGameObjectInfo.h"
#include "stage/JoystickController.h"
#include "stage/StatusBar.h"
#include "stage/UiCommonInGameMessage.h"
#include "stage/VisualTouch.h"
#include "ui/CsbPlayer.h"
#include "ui/UiUtil.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// A rule whose score and clock the test sets; 100 points a second, as in a normal stage.
class SetRule : public GameRuleBase {
public:
    int getScore() const override { return score; }
    float getRemainedTime() const override { return remained; }
    int getScorePerSecond() const override { return 100; }
    void presetCommonMessages(std::shared_ptr<UiCommonInGameMessage>) override {}
    int getGemScore() const override { return 0; }
    int getSpellPointScore() const override { return 0; }

    // Tests write these two directly and then call the status bar's update, which reads them
    // through the getters.
    int score = 0;
    float remained = 0.0f;
};

// A unit of a given kind over a picture of the test data.
class TestUnit : public CUnitBase {
public:
    // The record is built by a static function because it is needed before the base class exists.
    TestUnit(enObjectType type, CsbPlayer* picture) : CUnitBase(record(type), picture) {}
    ~TestUnit() = default;

private:
    static std::shared_ptr<InGameObjectInfo> record(enObjectType type) {
        auto info = std::make_shared<InGameObjectInfo>();
        info->type = type;
        return info;
    }
};

// The shipped HUD layouts with the shipped tables; the test data holds the stage fixture and unit
// pictures.
class InGameHud : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Static, so the tables are loaded once for the whole run although SetUp runs before each
        // test.
        static bool tablesLoaded = false;
        if (!tablesLoaded) {
            CSingletonBase<ResourceManager>::getInstance()->LoadScriptData(false);
            tablesLoaded = true;
        }
        ASSERT_TRUE(CEnv::getInstance()->initGameStatus());
        // Set for each test, since one minimap test zooms to 2 and one touch test turns the switch
        // off.
        status()->_zoomScale = 1.0f;
        status()->_isVisualTouchOn = true;
    }
    void TearDown() override {
        status()->_isVisualTouchOn = false;
        UiTest::TearDown();
    }
    std::vector<std::string> searchPaths() const override {
        return {ORVIK_RES_DIR, std::string(ORVIK_TEST_DATA) + "/stage/"};
    }

    static CGameStatus* status() { return CEnv::getInstance()->getGameStatus(); }
    // A missing layout is reported here and returned as null, so a caller must check before going
    // on. A loaded one becomes a child of the scene.
    engine::Node* load(const std::string& file) {
        engine::Node* node = engine::CsbLoader::createNode(file);
        EXPECT_NE(node, nullptr) << file;
        if (node != nullptr) {
            scene->addChild(node);
        }
        return node;
    }
    // The scene holds the picture and the unit just points to it, so the picture stays while the
    // scene does. The position is set last, as it needs the picture.
    std::shared_ptr<TestUnit> unit(enObjectType type, const std::string& picture, engine::Vec2 at) {
        CsbPlayer* csb = CsbPlayer::create(picture);
        scene->addChild(csb);
        auto made = std::make_shared<TestUnit>(type, csb);
        made->setPosition(at);
        return made;
    }
};

// ---- Status bar --------------------------------------------------------------------------------------

class StatusBarTest : public InGameHud {
protected:
    void SetUp() override {
        InGameHud::SetUp();
        auto row = std::make_shared<DataDungeon>();
        row->scoreStar2 = 3000;
        row->scoreGoal = 5000;
        // The rule must have its star scores before the bar is initialised and reset, since the
        // gauge is measured against them.
        rule->setDataDungeon(row);
        root = load("in_game/status_bar.csb");
        ASSERT_NE(root, nullptr);
        ASSERT_TRUE(bar.init(root, rule));
        bar.resetScore();
        bar.resetTime();
    }
    // Joins the labels with bars so that an empty one can be seen: 125.4 s gives "|2|:|0|5", where
    // nothing stands before the first bar because there are no tens of minutes.
    std::string digits() const {
        std::string shown;
        for (int i = 0; i < StatusBar::TIME_LABEL_COUNT; ++i) {
            shown += label(i)->getString() + (i < 4 ? "|" : "");
        }
        return shown;
    }
    engine::ui::Text* label(int i) const {
        return root->getChildByName<engine::ui::Text>("text_time_" + std::to_string(i));
    }
    // Counts the lit stars and checks along the way that each star shows exactly one of its two
    // pictures, never both or neither.
    int litStars() const {
        int lit = 0;
        for (int i = 1; i <= 3; ++i) {
            const bool on = root->getChildByName("img_star_on_" + std::to_string(i))->isVisible();
            EXPECT_NE(on, root->getChildByName("img_star_off_" + std::to_string(i))->isVisible()) << i;
            lit += on ? 1 : 0;
        }
        return lit;
    }
    // Sets the clock and lets the bar read it, as a frame of the game would.
    void showTime(float seconds) {
        rule->remained = seconds;
        bar.updateTime();
    }

    std::shared_ptr<SetRule> rule = std::make_shared<SetRule>();
    engine::Node* root = nullptr;
    StatusBar bar;
};

// The first band runs from 13 to 50 percent: 2999 gives 13 + 37 x 2999 / 3000 = 49.9877. The
// second runs from 50 to 75, so 4000 lies halfway at 62.5. Past 5000 it is no plain line from 75
// to 100: 5500 gives 86.25 and not 87.5.
TEST_F(StatusBarTest, TheGaugeFillsThroughTheStarBands) {
    // Two stars at 3000, three at 5000, full at 5000 + ten seconds of time score.
    const struct {
        int score;
        int stars;
        float percent;
    } cases[] = {{0, 1, 13.0f},     {2999, 1, 49.9877f}, {3000, 2, 50.0f},
                 {4000, 2, 62.5f},  {5000, 3, 75.0f},    {5500, 3, 86.25f},
                 {6000, 3, 100.0f}, {9000, 3, 100.0f},   {10, 1, 13.1233f}};
    auto* gauge = root->getChildByName<engine::ui::LoadingBar>("progress_star_gage");
    ASSERT_NE(gauge, nullptr);
    // The cases share one bar, and the last drops from 9000 to 10, which shows that stars and
    // gauge also go back.
    for (const auto& c : cases) {
        rule->score = c.score;
        bar.updateScore();
        EXPECT_EQ(litStars(), c.stars) << c.score;
        // The tolerance is narrow enough to tell 49.9877 from the 50 at which the second star
        // lights.
        EXPECT_NEAR(gauge->getPercent(), c.percent, 1e-3f) << c.score;
    }
}

TEST_F(StatusBarTest, TheClockShowsMinutesAndSecondsThenRedHundredths) {
    const engine::Color4B blue = UiUtil::getCommonColor4B(COMMON_COLOR_BLUE);
    const engine::Color4B red = UiUtil::getCommonColor4B(COMMON_COLOR_RED);
    showTime(125.4f);
    EXPECT_EQ(digits(), "|2|:|0|5");
    EXPECT_EQ(label(4)->getTextColor(), blue);
    // Ten minutes and more fill the first label, which is otherwise empty.
    showTime(605.0f);
    EXPECT_EQ(digits(), "1|0|:|0|5");
    // Under ten seconds the minute places show the seconds and the last two the hundredths, so
    // 9.87 reads 9:87.
    showTime(9.87f);
    EXPECT_EQ(digits(), "|9|:|8|7");
    for (int i = 0; i < StatusBar::TIME_LABEL_COUNT; ++i) {
        EXPECT_EQ(label(i)->getTextColor(), red) << i;
    }
    // The hundredths keep their leading zero: 9.05 reads 9:05 and not 9:5.
    showTime(9.05f);
    EXPECT_EQ(digits(), "|9|:|0|5");
    showTime(12.3f); // an extra-time item lifts the clock over ten seconds again
    EXPECT_EQ(digits(), "|0|:|1|2");
    // The colour has to be set back as well, because the labels turned red under ten seconds.
    EXPECT_EQ(label(1)->getTextColor(), blue);
}

TEST_F(StatusBarTest, WithinOneShownSecondTheLabelsAreNotRewritten) {
    showTime(125.9f);
    // The "x" is a marker: it survives as long as the bar leaves the label alone. 125.9 and 125.1
    // both show 125, so it stays; 124.9 shows 124 and the digit 4 replaces it.
    label(4)->setString("x");
    showTime(125.1f);
    EXPECT_EQ(label(4)->getString(), "x");
    showTime(124.9f);
    EXPECT_EQ(label(4)->getString(), "4");
}

TEST_F(StatusBarTest, TheTopStripPartsHideOneByOne) {
    bar.setTimeBoardVisible(false);
    bar.setStarGageVisible(false);
    EXPECT_FALSE(root->getChildByName("node_timer")->isVisible());
    EXPECT_FALSE(root->getChildByName("node_star_gage")->isVisible());
    EXPECT_TRUE(root->getChildByName("csb_minimap")->isVisible());
    bar.setMinimapVisible(false);
    EXPECT_FALSE(root->getChildByName("csb_minimap")->isVisible());
    // Hiding the minimap leaves the object in place, so it can still be reached and shown again.
    EXPECT_NE(bar.getMinimap(), nullptr);
}

// ---- Minimap -----------------------------------------------------------------------------------------

// The stage fixture is 256 x 128 pixels, the aspect of a 4096 x 2048 map: a minimap of 200 x 100.
class MinimapTest : public InGameHud {
protected:
    void SetUp() override {
        InGameHud::SetUp();
        CEnv* env = CEnv::getInstance();
        // The tilemap info lives in CEnv beyond one test, so it is created once and then loaded
        // afresh from the fixture map each time.
        if (env->getTilemapInfo() == nullptr) {
            ASSERT_TRUE(env->initTilemapInfo());
        }
        map = engine::TMXMapInfo::create(
            engine::FileUtils::getInstance()->fullPathForFilename("background/stage_fixture.tmx"));
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(env->getTilemapInfo()->loadTmx(*map));
        root = load("in_game/minimap.csb");
        ASSERT_NE(root, nullptr);
        minimap = std::make_unique<InGameMinimap>(root);
        // Reads the size of the map loaded above, so loadTmx must have run first.
        minimap->initByCurrentTilemap();
        // Stands in for the node that carries the map. Moving it left by 100 means the screen has
        // scrolled 100 pixels to the right.
        holder = engine::Node::create();
        scene->addChild(holder);
        // A 64 x 32 view onto the map.
        minimap->setCommonData(holder, engine::Vec2(32.0f, 16.0f), engine::Size(256.0f, 128.0f));
    }
    void TearDown() override {
        // The minimap is dropped before the base teardown, while the scene with its nodes is still
        // up.
        minimap.reset();
        map.reset();
        InGameHud::TearDown();
    }
    engine::Node* background() const { return root->getChildByName("bg"); }
    // The marks drawn on the background, the screen frame aside.
    std::vector<engine::Node*> marks() const {
        std::vector<engine::Node*> found;
        for (engine::Node* child : background()->getChildren()) {
            // The screen frame is told from the marks by its local z order of 9, so a mark with
            // that order would be missing from this list.
            if (child->getLocalZOrder() != 9) {
                found.push_back(child);
            }
        }
        return found;
    }

    std::unique_ptr<engine::TMXMapInfo> map;
    engine::Node* root = nullptr;
    engine::Node* holder = nullptr;
    std::unique_ptr<InGameMinimap> minimap;
};

TEST_F(MinimapTest, TheBackgroundTakesTheMapsAspectAndTheFrameTheScreen) {
    // 200 x 100 for the map plus a border of 2 on each side.
    EXPECT_EQ(background()->getContentSize(), engine::Size(204.0f, 104.0f));
    ASSERT_EQ(background()->getChildrenCount(), 1u) << "only the screen frame before units register";
    holder->setPosition(engine::Vec2(-100.0f, -20.0f));
    status()->_zoomScale = 2.0f;
    minimap->update(false);
    engine::Node* frame = background()->getChildren().front();
    // 64 x 32 pixels at 200 / 256 minimap units a pixel, zoomed twice, plus the border.
    EXPECT_EQ(frame->getContentSize(), engine::Size(104.0f, 54.0f));
    // The holder's offset with its sign turned and scaled by 200 / 256: 100 gives 78.125 and 20
    // gives 15.625. The frame has a border of its own, so the background's border of 2 adds
    // nothing here.
    EXPECT_EQ(frame->getPosition(), engine::Vec2(78.125f, 15.625f));
}

TEST_F(MinimapTest, UnitsGetTheirKindsMarksAndFollowTheirUnits) {
    auto player = unit(OBJECT_TYPE_PLAYER, "game_object/test_kit.csb", engine::Vec2());
    // The player itself stands at (0, 0) and its inner node elsewhere, so the position checked
    // below shows which of the two the mark follows.
    player->getCsb()->getNode()->getChildByName("fake_root")->setPosition(engine::Vec2(128.0f, 64.0f));
    // A multimap is ordered by its keys and not by insertion, and the checks below find the marks
    // by index. New kinds in the list may therefore shift the indices.
    std::multimap<enObjectType, std::shared_ptr<CUnitBase>> units;
    const enObjectType kinds[] = {OBJECT_TYPE_START_POINT, OBJECT_TYPE_CLEAR_POINT,
                                  OBJECT_TYPE_ITEM,        OBJECT_TYPE_FIXED_PORTAL,
                                  OBJECT_TYPE_BUTTON,      OBJECT_TYPE_NEUTRAL_OBJECT};
    for (enObjectType kind : kinds) {
        units.emplace(kind, unit(kind, "game_object/test_unit.csb", engine::Vec2(32.0f, 96.0f)));
    }
    minimap->registerAllUnits(player, units);
    minimap->registerUnit(player); // a second registration keeps the first mark
    const std::vector<engine::Node*> drawn = marks();
    ASSERT_EQ(drawn.size(), 6u) << "every unit but the neutral object";
    const std::string pictures[] = {"mark_player", "mark_departure", "mark_destination",
                                    "mark_item",   "mark_enemy",     "mark_enemy"};
    for (size_t i = 0; i < drawn.size(); ++i) {
        // Files are compared by a part of their name, so folder and extension do not matter.
        const auto* image = dynamic_cast<engine::ui::ImageView*>(drawn[i]);
        ASSERT_NE(image, nullptr);
        EXPECT_NE(image->getRenderFile().find(pictures[i]), std::string::npos) << image->getRenderFile();
    }
    EXPECT_EQ(drawn[0]->getPosition(), engine::Vec2(102.0f, 52.0f)) << "the player by its kit's fake root";
    // Map pixels are scaled by 200 / 256 and moved by the border of 2: 32 gives 25 + 2 and 96
    // gives 75 + 2.
    EXPECT_EQ(drawn[1]->getPosition(), engine::Vec2(27.0f, 77.0f));

    // The marks follow on the next update and not at once. (64, 0) becomes (50 + 2, 0 + 2).
    units.find(OBJECT_TYPE_ITEM)->second->setPosition(engine::Vec2(64.0f, 0.0f));
    units.find(OBJECT_TYPE_BUTTON)->second->setVisible(false);
    minimap->update(false);
    EXPECT_EQ(drawn[3]->getPosition(), engine::Vec2(52.0f, 2.0f));
    EXPECT_FALSE(drawn[5]->isVisible()) << "the hidden button";
    EXPECT_TRUE(drawn[4]->isVisible());

    // The old marks leave the background here, so the pointers in drawn must not be used from this
    // line on.
    minimap->initByCurrentTilemap();
    EXPECT_TRUE(marks().empty()) << "a new stage starts without marks";
}

TEST_F(MinimapTest, OnlyUnitsNearTheScreenMayPlayTheirSounds) {
    auto player = unit(OBJECT_TYPE_PLAYER, "game_object/test_kit.csb", engine::Vec2());
    std::multimap<enObjectType, std::shared_ptr<CUnitBase>> units;
    // With the margin the range ends at (164, 132). This unit is one pixel inside it on x, the
    // next one pixel outside.
    auto near = unit(OBJECT_TYPE_MOVING_ENEMY, "game_object/test_unit.csb", engine::Vec2(163.0f, 115.0f));
    auto far = unit(OBJECT_TYPE_MOVING_ENEMY, "game_object/test_unit.csb", engine::Vec2(165.0f, 20.0f));
    auto hidden = unit(OBJECT_TYPE_ITEM, "game_object/test_unit.csb", engine::Vec2(500.0f, 500.0f));
    // Set before registering and far out of range, so the flag would be cleared if hidden units
    // were checked too.
    hidden->setSfxPlayable(true);
    hidden->setVisible(false);
    units.emplace(OBJECT_TYPE_MOVING_ENEMY, near);
    units.emplace(OBJECT_TYPE_MOVING_ENEMY, far);
    units.emplace(OBJECT_TYPE_ITEM, hidden);
    // The screen shows (0, 0) to (64, 32); sounds carry 100 pixels beyond it.
    minimap->registerAllUnits(player, units);
    EXPECT_TRUE(near->isSfxPlayable());
    EXPECT_FALSE(far->isSfxPlayable());
    EXPECT_TRUE(hidden->isSfxPlayable()) << "a hidden unit keeps its flag";
    // Scrolling by 60 moves the range's right end from 164 to 224, which takes in the unit at 165.
    holder->setPosition(engine::Vec2(-60.0f, 0.0f));
    minimap->update(false);
    EXPECT_TRUE(far->isSfxPlayable());
}

// ---- Banner ------------------------------------------------------------------------------------------

class BannerTest : public InGameHud {
protected:
    void SetUp() override {
        InGameHud::SetUp();
        engine::Node* host = load("banner_host.csb");
        ASSERT_NE(host, nullptr);
        // The banner works on a node inside a host layout, so the host is loaded and the child
        // passed on.
        node = host->getChildByName("csb_common_msg_effect");
        banner = UiCommonInGameMessage::create(node);
    }
    engine::Node* holder(const char* name) const { return node->getChildByName(name); }
    // The banner kinds have a holder node each, with a child named "text" that carries the words.
    std::string text(const char* name) const {
        return holder(name)->getChildByName<engine::ui::Text>("text")->getString();
    }

    engine::Node* node = nullptr;
    std::shared_ptr<UiCommonInGameMessage> banner;
};

TEST_F(BannerTest, OneBannerAtATimeForSevenTenthsOfItsAnimation) {
    // 90 frames at 60 a second last 1.5 s, and seven tenths of that is 1.05 s.
    EXPECT_NEAR(banner->getAnimationDuration(), 90.0f / 60.0f * 0.7f, 1e-5f);
    EXPECT_FALSE(banner->isMessageShowing());
    // Item texts are put in beforehand, and the empty string passed at showing leaves them as they
    // are. A tutorial banner differs: its words come with the call.
    banner->presetMessage(IN_GAME_MESSAGE_EXTRA_SCORE, "+300");
    banner->presetMessage(IN_GAME_MESSAGE_EXTRA_TIME, "+10 s");
    banner->showMessage(IN_GAME_MESSAGE_EXTRA_SCORE, "");
    EXPECT_TRUE(holder("node_extra_score")->isVisible());
    EXPECT_EQ(text("node_extra_score"), "+300") << "an item banner keeps its preset text";
    banner->updateDurationTime(1.0f);
    EXPECT_TRUE(banner->isMessageShowing());
    // The times add up to 1.06 s, just past the 1.05 s for which the banner counts as showing.
    banner->updateDurationTime(0.06f);
    EXPECT_FALSE(banner->isMessageShowing());

    banner->showMessage(IN_GAME_MESSAGE_EXTRA_TIME, "");
    EXPECT_FALSE(holder("node_extra_score")->isVisible()) << "another kind hides the last picture";
    EXPECT_TRUE(holder("node_extra_time")->isVisible());
    banner->showMessage(IN_GAME_MESSAGE_TUTORIAL, "Tap the spell");
    EXPECT_EQ(text("node_tutorial"), "Tap the spell");
    EXPECT_TRUE(banner->isMessageShowing());
    EXPECT_TRUE(assertions.empty());
}

TEST_F(BannerTest, TheItemBannersCarryTheirTableTexts) {
    const struct {
        const char* key;
        const char* en;
    } rows[] = {{"UI_COMMON_MESSAGE_BONUS_SCORE", "+%d points"},
                {"UI_COMMON_MESSAGE_SKILL_POINT", "+%d spell point"},
                {"UI_COMMON_MESSAGE_REMAINED_TIME", "+%d seconds"}};
    for (const auto& row : rows) {
        const std::string text = ResourceManager::GetUiString(row.key);
        EXPECT_FALSE(text.empty()) << row.key;
        // The placeholder is checked and not the wording, so a text may be rephrased as long as it
        // keeps a place for the number.
        EXPECT_NE(text.find("%d"), std::string::npos) << row.key;
    }
}

// ---- Touch marks -------------------------------------------------------------------------------------

class TouchMarksTest : public InGameHud {
protected:
    void SetUp() override {
        InGameHud::SetUp();
        root = load("in_game/visual_touch.csb");
        ASSERT_NE(root, nullptr);
        stickNode = engine::Node::create();
        scene->addChild(stickNode);
    }
    // The setting must be written before both init calls, so that stick and marks start from the
    // hand under test. That is why SetUp loads the nodes but leaves the init to the test.
    void initStick(bool right) {
        ASSERT_TRUE(CEnv::getInstance()->initUserManager());
        CEnv::getInstance()->getUserManager()->getSettingDb().right_joystick = right;
        stick.init(stickNode);
        ASSERT_TRUE(marks.init(root));
    }
    void TearDown() override {
        // The settings are shared beyond this fixture, so the right hand is restored for later
        // tests. This needs the user manager, which initStick makes sure of; a new test here
        // should call it too.
        CEnv::getInstance()->getUserManager()->getSettingDb().right_joystick = true;
        InGameHud::TearDown();
    }
    // Finds a mark by a name such as "left_finger_0" and gives null for an id the layout does not
    // have.
    engine::Node* finger(const char* side, int id) const {
        return root->getChildByName(std::string(side) + "_finger_" + std::to_string(id));
    }

    engine::Node* root = nullptr;
    engine::Node* stickNode = nullptr;
    JoystickController stick;
    VisualTouch marks;
};

TEST_F(TouchMarksTest, EachHalfOfTheScreenShowsItsOwnHand) {
    // The same touches are tried with the stick on either side: the hand comes from where the
    // finger lands, not from the setting.
    for (bool right : {false, true}) {
        initStick(right);
        marks.setTouchVisible(0, engine::Vec2(200.0f, 300.0f), true);
        marks.setTouchVisible(1, engine::Vec2(1000.0f, 300.0f), true);
        EXPECT_TRUE(finger("left", 0)->isVisible()) << right;
        EXPECT_FALSE(finger("right", 0)->isVisible()) << right;
        EXPECT_TRUE(finger("right", 1)->isVisible()) << right;
        EXPECT_EQ(finger("right", 1)->getPosition(), engine::Vec2(1000.0f, 300.0f));
        marks.setTouchVisible(0, engine::Vec2(), false);
        // The default position (0, 0) lies in the left half, yet the right mark goes out, so a
        // lifted finger is found by its id and not by where it is.
        marks.setTouchVisible(1, engine::Vec2(), false);
        EXPECT_FALSE(finger("left", 0)->isVisible());
        EXPECT_FALSE(finger("right", 1)->isVisible());
    }
}

TEST_F(TouchMarksTest, AFingerKeepsItsHandAcrossTheMiddle) {
    initStick(true);
    marks.setTouchVisible(2, engine::Vec2(100.0f, 100.0f), true);
    // The hand is chosen at the first touch and kept, so the left mark travels into the right
    // half.
    marks.updateTouchPos(2, engine::Vec2(1100.0f, 100.0f));
    EXPECT_EQ(finger("left", 2)->getPosition(), engine::Vec2(1100.0f, 100.0f));
    // Lifting on the right must still hide the left mark; choosing the hand anew here would leave
    // it on the screen.
    marks.setTouchVisible(2, engine::Vec2(1100.0f, 100.0f), false);
    EXPECT_FALSE(finger("left", 2)->isVisible());
    EXPECT_FALSE(finger("right", 2)->isVisible());
}

TEST_F(TouchMarksTest, AFingerBeyondTheLayoutsPairsDrawsNothingAndGoesOn) {
    initStick(true);
    // The layout has marks up to id 9, which makes 10 the first id without one. If the layout
    // gains more, the id below must rise with it.
    ASSERT_NE(finger("left", 9), nullptr);
    ASSERT_EQ(finger("left", 10), nullptr);
    marks.setTouchVisible(10, engine::Vec2(100.0f, 100.0f), true);
    marks.updateTouchPos(10, engine::Vec2(120.0f, 100.0f));
    marks.setTouchVisible(10, engine::Vec2(120.0f, 100.0f), false);
    // Such a touch is passed over quietly through its whole course of down, move and up, without a
    // stop or an assertion.
    EXPECT_TRUE(stops.empty());
    EXPECT_TRUE(assertions.empty());
}

TEST_F(TouchMarksTest, WithTheSwitchOffTheMarksStayHidden) {
    // Turned off before the init, which then hides the whole layout; a later touch does not bring
    // its mark back.
    status()->_isVisualTouchOn = false;
    initStick(true);
    EXPECT_FALSE(root->isVisible());
    marks.setTouchVisible(0, engine::Vec2(100.0f, 100.0f), true);
    EXPECT_FALSE(finger("left", 0)->isVisible());
}

} // namespace
