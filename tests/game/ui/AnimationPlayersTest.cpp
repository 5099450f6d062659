/*
 * Plays CsbPlayer, CSpriteAnimation and Shake inside a scene and steps it with frames(), so the
 * checks see what a running game would show after that many frames. Layouts and sheets come from a
 * temporary folder or from the resource folder. Bad requests are expected to add an entry to the
 * inherited stops list, so an empty list means that nothing was refused. A CSpriteAnimation has to
 * be given its sheet through init before it can be played, and deleting it removes its sprite from
 * the scene.
 */
#include "UiTestSupport.h"

#include "app/CEnv.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Sprite.h"
#include "engine/support/GLTestView.h"
#include "engine/support/TempDir.h"
#include "idle_battle/framework/ImageResource.h"
#include "ui/CSpriteAnimation.h"
#include "ui/CsbPlayer.h"
#include "ui/Shake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

namespace {

// One position track runs through both clips. "idle" covers frames 0 to 29, which is 30 frames,
// and "hit" covers the ten frames 30 to 39, ending with the body at (0,10).
const char* const kUnitLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<Csb version="1">
  <Node name="unit">
    <Node name="body"/>
  </Node>
  <Timeline>
    <Clip name="idle" from="0" to="29"/>
    <Clip name="hit" from="30" to="39"/>
    <Track node="body" property="position">
      <Key frame="0" value="0,0"/>
      <Key frame="29" value="29,0"/>
      <Key frame="39" value="0,10"/>
    </Track>
  </Timeline>
</Csb>
)";

// The layout is written in the constructor, so it is on disk before a test body asks for it.
class AnimationPlayers : public uitest::UiTest {
protected:
    AnimationPlayers() { dir.write("unit.csb", kUnitLayout); }
    // The temporary folder is searched ahead of the resources. The preset tests write no sheet of
    // their own and need the second entry.
    std::vector<std::string> searchPaths() const override { return {dir.path(), ORVIK_RES_DIR}; }

    // The cell of the sheet that the sprite shows, as (row, column) of 256-texel cells.
    static std::pair<int, int> shownCell(const CSpriteAnimation& animation) {
        // A texture origin of x 512 and y 1024 gives row 4, column 2. This holds only for sheets
        // with 256-texel frames, so the tests with 4-texel frames compare raw origins instead.
        const engine::Rect rect = animation.getSprite()->getTextureRect();
        return {int(rect.origin.y / 256), int(rect.origin.x / 256)};
    }

    enginetest::TempDir dir;
};

} // namespace

TEST_F(AnimationPlayers, CsbPlayerPlaysNamedClipsAndTimesThem) {
    CsbPlayer* player = CsbPlayer::create("unit.csb");
    ASSERT_NE(player, nullptr);
    scene->addChild(player);
    ASSERT_NE(player->getNode(), nullptr);
    EXPECT_EQ(player->getNode()->getParent(), player);
    EXPECT_FLOAT_EQ(player->getTimeSpeed(), 1.0f);

    // Both end frames count: 30 frames at 60 a second are 0.5 s, and time speed 2 halves that to
    // 0.25 s.
    EXPECT_FLOAT_EQ(player->getPlayTime("idle"), 0.5f);
    player->setTimeSpeed(2.0f);
    EXPECT_FLOAT_EQ(player->getActionTimeline()->getTimeSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(player->getPlayTime("idle"), 0.25f);

    player->play("hit", false);
    EXPECT_EQ(player->getLastPlayedAniName(), "hit");
    // The clip's ten frames need about five at double speed, so ten leave room to spare. The body
    // must then rest on the clip's last key.
    frames(10);
    EXPECT_FALSE(player->getActionTimeline()->isPlaying()) << "ten frames at double speed finish the clip";
    EXPECT_EQ(player->getNode()->getChildByName("body")->getPosition(), engine::Vec2(0, 10));

    // The name is recorded even when the layout has no such clip, so the last played name does not
    // prove that something is playing.
    player->play("no_such_clip", true);
    EXPECT_EQ(player->getLastPlayedAniName(), "no_such_clip");

    // A layout that cannot be loaded gives a null pointer, not an empty player.
    EXPECT_EQ(CsbPlayer::create("missing.csb"), nullptr);
}

TEST_F(AnimationPlayers, PresetSheetIsCutRowByRow) {
    // Seven presets make 0 to 6 the valid types; LockIgnoresPlayRequestsOnly relies on 7 being the
    // first invalid one.
    ASSERT_EQ(CSpriteAnimation::getPresets().size(), 7u);
    auto animation = std::make_unique<CSpriteAnimation>();
    animation->init(scene, SPRITE_ANI_ENERGY_FIELD_1, 60);
    ASSERT_TRUE(stops.empty()) << stops.front();
    EXPECT_FALSE(animation->getSprite()->isVisible()) << "a preset starts hidden";
    EXPECT_EQ(animation->getSprite()->getParent(), scene);
    EXPECT_EQ(shownCell(*animation), std::make_pair(0, 0));
    EXPECT_FLOAT_EQ(animation->getPlayTime(), 19.0f / 60.0f);

    // Three runs of 19 frames, then the last frame (row 4, column 2) stays.
    animation->play(3);
    EXPECT_TRUE(animation->getSprite()->isVisible());
    // A set keeps each cell once however often it is shown. Three runs take 57 frames and five
    // more let the animation come to rest. Nineteen cells fill four rows of four and three cells
    // of the fifth, so (4,3) must never appear.
    std::set<std::pair<int, int>> seen;
    for (int i = 0; i < 19 * 3 + 5; ++i) {
        frames(1);
        seen.insert(shownCell(*animation));
    }
    EXPECT_EQ(seen.size(), 19u) << "rows 0 to 3 whole and three cells of row 4";
    EXPECT_EQ(seen.count({4, 3}), 0u);
    EXPECT_EQ(shownCell(*animation), std::make_pair(4, 2));
    EXPECT_EQ(animation->getSprite()->getNumberOfRunningActions(), 0u);

    animation->playForever();
    // 76 frames are four full runs, longer than the play(3) above lasted, so an action that is
    // still there is not just a counted one near its end.
    frames(19 * 4);
    EXPECT_EQ(animation->getSprite()->getNumberOfRunningActions(), 1u) << "still looping";
    animation->stopAndHide();
    EXPECT_FALSE(animation->getSprite()->isVisible());
    EXPECT_EQ(animation->getSprite()->getNumberOfRunningActions(), 0u);

    // Deleting the animation takes its sprite out of the parent.
    const size_t children = scene->getChildrenCount();
    animation.reset();
    EXPECT_EQ(scene->getChildrenCount(), children - 1);
}

// While locked, the three play calls change nothing and report nothing, but setVisible and
// stopAndHide still act on the sprite.
TEST_F(AnimationPlayers, LockIgnoresPlayRequestsOnly) {
    CSpriteAnimation animation;
    animation.init(scene, SPRITE_ANI_SMOKE_FX_9, 30);
    EXPECT_FLOAT_EQ(animation.getPlayTime(), 18.0f / 30.0f);
    animation.lock();
    animation.playOnce();
    animation.play(2);
    animation.playForever();
    EXPECT_FALSE(animation.getSprite()->isVisible());
    EXPECT_EQ(animation.getSprite()->getNumberOfRunningActions(), 0u);
    animation.setVisible(true);
    EXPECT_TRUE(animation.getSprite()->isVisible());
    animation.stopAndHide();
    EXPECT_FALSE(animation.getSprite()->isVisible());
    EXPECT_TRUE(stops.empty());

    animation.unlock();
    // The lock is off by now, so these two calls are refused for their counts, with one stop each.
    animation.play(0);
    animation.play(-2);
    EXPECT_EQ(stops.size(), 2u) << "0 and -2 are no number of runs";
    animation.init(scene, static_cast<SpriteAniType>(7), 60);
    EXPECT_EQ(stops.size(), 3u);
}

TEST_F(AnimationPlayers, SheetDescriptionsInAnyOrder) {
    enginetest::writePicture(dir.path() + "sheet.png", 8, 8,
                             enginetest::blocks({{0xFF0000FF, 0x00FF00FF}, {0x0000FFFF, 0xFFFFFFFF}}, 4));
    // The second text holds the same three entries in another order, with spaces, stray words and
    // an unknown key, and must cut the sheet in the same way.
    const char* const descriptions[] = {"(rowcol,2,2)(framecount,3)(framesize,4,4)",
                                        "fx (framesize, 4,4) (framecount,3) x (rowcol,2,2) (other,9)"};
    for (const char* description : descriptions) {
        // Living inside the loop, the animation takes its sprite out of the scene after each pass,
        // so the second lookup of "sparks" cannot find the first sprite.
        CSpriteAnimation animation;
        animation.init("sheet.png", engine::Vec2(10, 20), engine::Vec2(0.5f, 0.5f), true, engine::Vec2(2, 3),
                       45.0f, scene, 7, "sparks", description, "-1");
        ASSERT_TRUE(stops.empty()) << description;
        engine::Sprite* sprite = animation.getSprite();
        EXPECT_EQ(scene->getChildByName("sparks"), sprite);
        EXPECT_EQ(sprite->getLocalZOrder(), 7);
        EXPECT_EQ(sprite->getPosition(), engine::Vec2(10, 20));
        EXPECT_FLOAT_EQ(sprite->getScaleY(), 3.0f);
        EXPECT_FLOAT_EQ(sprite->getRotation(), 45.0f);
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u) << "nothing plays before initialPlay";
        animation.initialPlay();
        // Three frames of a two-column grid, taken row by row, shown over and over.
        std::set<std::pair<float, float>> shown;
        for (int i = 0; i < 9; ++i) {
            frames(1);
            shown.insert({sprite->getTextureRect().origin.x, sprite->getTextureRect().origin.y});
        }
        EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << "mode -1 plays forever";
        // The grid has four cells but the frame count is 3, so the cell at (4,4) must stay unseen.
        const std::set<std::pair<float, float>> cells = {{0, 0}, {4, 0}, {0, 4}};
        EXPECT_EQ(shown, cells) << description;
    }

    // Missing entries, a missing comma, a single number for rowcol and a frame height of 0 are
    // each refused with exactly one stop. The list is cleared on every pass to count them
    // separately.
    const char* const broken[] = {"", "(framecount,19)", "(rowcol 5 4)(framecount,19)(framesize,256,256)",
                                  "(rowcol,5)(framecount,19)(framesize,256,256)",
                                  "(rowcol,5,4)(framecount,19)(framesize,256,0)"};
    for (const char* description : broken) {
        stops.clear();
        CSpriteAnimation animation;
        animation.init("sheet.png", engine::Vec2(), engine::Vec2(), true, engine::Vec2(1, 1), 0.0f, scene, 0,
                       "", description, "");
        EXPECT_EQ(stops.size(), 1u) << "'" << description << "'";
    }
}

TEST_F(AnimationPlayers, InitialPlayFollowsTheMode) {
    enginetest::writePicture(dir.path() + "one.png", 4, 4, enginetest::blocks({{0xFFFFFFFF}}, 4));
    // Counts from 1 up and -1 start an action and show the sprite. For "0" and "-2" initialPlay
    // stays quiet, whereas play(0) and play(-2) each report a stop.
    const struct {
        const char* mode;
        size_t running;
    } cases[] = {{"", 0}, {"0", 0}, {"-2", 0}, {"1", 1}, {"3", 1}, {"-1", 1}};
    for (const auto& c : cases) {
        CSpriteAnimation animation;
        animation.init("one.png", engine::Vec2(), engine::Vec2(), false, engine::Vec2(1, 1), 0.0f, scene, 0,
                       "", "(rowcol,1,1)(framecount,1)(framesize,4,4)", c.mode);
        animation.initialPlay();
        EXPECT_EQ(animation.getSprite()->getNumberOfRunningActions(), c.running) << c.mode;
        EXPECT_EQ(animation.getSprite()->isVisible(), c.running == 1) << c.mode;
    }
    EXPECT_TRUE(stops.empty());
}

TEST_F(AnimationPlayers, ALayoutRecordGivesTheSheetItsPlaceAndMode) {
    enginetest::writePicture(dir.path() + "record.png", 8, 4,
                             enginetest::blocks({{0xFF0000FF, 0x00FF00FF}}, 4));
    // The fields get values that differ from one another, such as scale 2 by 0.5, so that two
    // mixed-up fields would show.
    ImageResource record;
    record.filePath = "record.png";
    record.name = "glow";
    record.detailInfo = "(rowcol,1,2)(framecount,2)(framesize,4,4)";
    record.initialInfo = "-1";
    record.position = engine::Vec2(30, 40);
    record.anchor = engine::Vec2(0, 1);
    record.scale = engine::Vec2(2, 0.5f);
    record.rotation = 90.0f;
    record.zOrder = 4;
    record.hidden = true;
    CSpriteAnimation animation;
    animation.init(&record, scene);
    ASSERT_TRUE(stops.empty());
    engine::Sprite* sprite = animation.getSprite();
    EXPECT_EQ(scene->getChildByName("glow"), sprite);
    EXPECT_EQ(sprite->getLocalZOrder(), 4);
    EXPECT_EQ(sprite->getPosition(), engine::Vec2(30, 40));
    EXPECT_EQ(sprite->getAnchorPoint(), engine::Vec2(0, 1));
    EXPECT_FLOAT_EQ(sprite->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(sprite->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(sprite->getRotation(), 90.0f);
    EXPECT_FALSE(sprite->isVisible()) << "a hidden record starts hidden";
    animation.initialPlay();
    EXPECT_TRUE(sprite->isVisible());
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u) << "the record's mode -1 plays forever";

    CSpriteAnimation without;
    // A null record is reported with one stop and not read.
    without.init(static_cast<ImageResource*>(nullptr), scene);
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(AnimationPlayers, ShakeJittersInTenthsAndPutsTheNodeBack) {
    engine::Node* node = engine::Node::create();
    node->setPosition(engine::Vec2(100, 50));
    scene->addChild(node);
    node->runAction(Shake::actionWithDuration(0.5f, engine::Vec2(), 2.5f));
    std::set<float> offsets;
    for (int i = 0; i < 20; ++i) {
        frames(1);
        // The offset is measured from the resting place. Adding to 100 and subtracting again
        // leaves small float errors, hence the tolerances.
        const engine::Vec2 offset = node->getPosition() - engine::Vec2(100, 50);
        for (float d : {offset.x, offset.y}) {
            EXPECT_LE(std::fabs(d), 2.5f + 1e-4f);
            EXPECT_NEAR(d * 10, std::round(d * 10), 1e-3f) << d;
            // Tenths are stored as whole numbers, so 2.5 becomes 25 and rounding noise cannot pass
            // for a new offset. Both axes share the set.
            offsets.insert(std::round(d * 10));
        }
    }
    EXPECT_GT(offsets.size(), 5u) << "a fresh offset every frame";
    // With the 20 frames already run, these go past the 0.5 s, and the node must be back exactly,
    // without drift.
    frames(30);
    EXPECT_EQ(node->getPosition(), engine::Vec2(100, 50));

    // The fourth argument is the strength on y. Only the clone is run, so the still y proves that
    // cloning carries the strengths over.
    Shake* shake = Shake::actionWithDuration(0.2f, engine::Vec2(), 1.0f, 0.0f);
    Shake* copy = shake->clone();
    EXPECT_FLOAT_EQ(copy->getDuration(), 0.2f);
    EXPECT_FLOAT_EQ(shake->reverse()->getDuration(), 0.2f);
    node->runAction(copy);
    frames(5);
    EXPECT_EQ(node->getPosition().y, 50.0f) << "no strength on y";
    // The random helper gives tenths as well, with the bounds themselves allowed.
    const float r = fgRangeRand(-1.0f, 1.0f);
    EXPECT_LE(std::fabs(r), 1.0f);
    EXPECT_NEAR(r * 10, std::round(r * 10), 1e-3f);
}
