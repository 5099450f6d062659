// Fixed enemies pushed by a button, jump pads and portals, over a small test picture.
#include "engine/actions/ActionManager.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "stage/CFixedEnemy.h"
#include "stage/CFixedPortal.h"
#include "stage/CJumpingPoint.h"
#include "stage/CMovingEnemy.h"
#include "stage/InGameObjectInfo.h"
#include "ui/CsbPlayer.h"

#include "StageLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vec2;

namespace {

// One frame at sixty frames a second, the step for both the action manager and the units' own
// update.
constexpr float kDt = 1.0f / 60.0f;

// Owns the pictures that the units under test draw with. The tests get them from picture() and
// never release them; TearDown does that once for each.
class StageObjects : public ::testing::Test {
protected:
    void SetUp() override {
        files = engine::FileUtils::getInstance();
        keptPaths = files->getSearchPaths();
        files->addSearchPath(std::string(ORVIK_TEST_DATA) + "/stage/", true);
    }
    void TearDown() override {
        // Undoes picture() in reverse: onExit pairs with onEnter, and release with retain, so the
        // picture has left the stage before its reference is given up.
        for (CsbPlayer* picture : pictures) {
            picture->onExit();
            picture->release();
        }
        files->setSearchPaths(keptPaths);
    }

    // A picture that runs its actions, as one on the stage does.
    CsbPlayer* picture() {
        CsbPlayer* p = CsbPlayer::create("game_object/test_unit.csb");
        // An EXPECT because gtest's fatal assertions compile only in functions that return void.
        EXPECT_NE(p, nullptr);
        p->retain();
        // No scene is running that would enter the picture, so it is entered by hand.
        p->onEnter();
        pictures.push_back(p);
        return p;
    }

    static std::shared_ptr<InGameObjectInfo> record(enObjectType type, std::vector<Vec2> points) {
        auto info = std::make_shared<InGameObjectInfo>();
        info->type = type;
        info->points = std::move(points);
        // Counted from the record's own vector, since the parameter has been moved from by now.
        info->pointCount = static_cast<int>(info->points.size());
        return info;
    }

    // Steps the director's shared action manager in whole frames, so the time run is rounded up to
    // a frame. The units' own update is not called here.
    static void runActions(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) {
            engine::Director::getInstance()->getActionManager()->update(kDt);
        }
    }

    engine::FileUtils* files = nullptr;
    std::vector<std::string> keptPaths;
    std::vector<CsbPlayer*> pictures;
};

} // namespace

TEST_F(StageObjects, PushedFixedEnemyStillHitsForTwoSecondsThenIsHarmless) {
    auto enemy = CFixedEnemy::createObject(record(OBJECT_TYPE_FIXED_ENEMY, {{100.0f, 100.0f}}), picture());
    enemy->setPlayerRadius(5.0f);
    enemy->onButtonPushed();
    // The two runs stand on either side of the two-second mark: 1.9 seconds first, then about 2.1
    // in total.
    runActions(1.9f);
    EXPECT_TRUE(enemy->checkCollision(Vec2(100.0f, 120.0f)));
    runActions(0.2f);
    // Asked at the enemy's own centre, so the miss cannot be a matter of distance.
    EXPECT_FALSE(enemy->checkCollision(Vec2(100.0f, 100.0f)));
    EXPECT_EQ(enemy->getCsb()->getNode()->getDisplayedOpacity(), 0);
    EXPECT_EQ(enemy->getCsb()->getNode()->getPosition(), Vec2(100.0f, 100.0f)) << "the shake puts it back";
}

TEST_F(StageObjects, JumpPadIsASquareOfTheScaledBoxAroundItsPoint) {
    auto info = record(OBJECT_TYPE_JUMP_POINT, {{200.0f, 200.0f}, {200.0f, 400.0f}});
    CsbPlayer* landing = picture();
    CsbPlayer* pad = picture();
    // The square is centred on the first point: 40 * 0.6 is 24, half of that is 12, so each side
    // runs from 188 to 212.
    auto unit = CJumpingPoint::createObject(info, pad, landing);
    // The 40-pixel box at scale 0.6.
    EXPECT_EQ(unit->getRect(), engine::Rect(188.0f, 188.0f, 24.0f, 24.0f));
    EXPECT_EQ(landing->getPosition(), Vec2(200.0f, 400.0f));
    EXPECT_FLOAT_EQ(unit->getRotation(), -90.0f); // a right-facing pad turned up
    // A corner of the square, so the edges count as inside; the next point lies half a pixel past
    // the right edge.
    EXPECT_TRUE(unit->checkCollision(Vec2(212.0f, 188.0f)));
    EXPECT_FALSE(unit->checkCollision(Vec2(212.5f, 200.0f)));
    EXPECT_EQ(pad->getLastPlayedAniName(), "do");
    EXPECT_TRUE(unit->checkCollision(Vec2(200.0f, 200.0f))) << "a pad stays on after a jump";
}

TEST_F(StageObjects, ScaledPicturesAreDrawnWhereTheirUnitsStand) {
    CsbPlayer* landing = picture();
    CsbPlayer* pad = picture();
    auto jump = CJumpingPoint::createObject(
        record(OBJECT_TYPE_JUMP_POINT, {{200.0f, 200.0f}, {200.0f, 400.0f}}), pad, landing);
    CsbPlayer* urchin = picture();
    auto enemy = CMovingEnemy::createObject(record(OBJECT_TYPE_MOVING_ENEMY, {{900.0f, 100.0f}}), urchin);
    struct Case {
        CsbPlayer* picture = nullptr;
        Vec2 where;
        float scale = 1.0f;
    };
    for (const Case& c : {Case{pad, {200.0f, 200.0f}, 0.6f}, Case{landing, {200.0f, 400.0f}, 0.6f},
                          Case{urchin, {900.0f, 100.0f}, 0.5f}}) {
        engine::Node* root = c.picture->getNode();
        const Vec2 drawn = root->convertToWorldSpace(Vec2::ZERO);
        EXPECT_NEAR(drawn.x, c.where.x, 0.01f);
        EXPECT_NEAR(drawn.y, c.where.y, 0.01f);
        // A step of one along the picture's own x axis, seen in world space. Its length is the
        // scale, whichever way the picture is turned.
        const Vec2 unit = root->convertToWorldSpace(Vec2(1.0f, 0.0f)) - drawn;
        EXPECT_NEAR(unit.length(), c.scale, 0.001f);
    }
    EXPECT_EQ(enemy->getPosition(), Vec2(900.0f, 100.0f));
    EXPECT_EQ(jump->getPosition(), Vec2(200.0f, 200.0f));
}

TEST_F(StageObjects, HiddenPortalIsHarmlessUntilShownWherePlaced) {
    auto info = record(OBJECT_TYPE_FIXED_PORTAL, {{0.0f, 0.0f}, {0.0f, 0.0f}});
    info->resType = PORTAL_TYPE_SPELL;
    CsbPlayer* exit = picture();
    auto portal = CFixedPortal::createObject(info, picture(), exit);
    portal->setPlayerRadius(5.0f);
    // Hiding the portal hides its exit picture too, and a hidden portal reports no hit even at its
    // own position.
    portal->showPortal(false, Vec2());
    EXPECT_FALSE(portal->isVisible());
    EXPECT_FALSE(exit->isVisible());
    EXPECT_FALSE(portal->checkCollision(Vec2()));

    portal->showPortal(true, Vec2(500.0f, 300.0f));
    portal->setDestinationPosition(Vec2(100.0f, 50.0f));
    portal->update(kDt);
    EXPECT_TRUE(portal->isVisible());
    EXPECT_TRUE(portal->checkCollision(Vec2(520.0f, 300.0f)));
    // The portal writes its new places through to the shared record: point 0 is the entrance,
    // point 1 the destination.
    EXPECT_EQ(info->points[0], Vec2(500.0f, 300.0f));
    EXPECT_EQ(info->points[1], Vec2(100.0f, 50.0f));
    EXPECT_EQ(portal->getDestinationPosition(), Vec2(100.0f, 50.0f));
}

TEST_F(StageObjects, PortalOrPadWithoutItsSecondPointStaysHarmless) {
    // Must exist before the objects are created, because its constructor attaches the recorder
    // that catches their errors.
    StageLogCapture log;
    auto portal =
        CFixedPortal::createObject(record(OBJECT_TYPE_FIXED_PORTAL, {{0.0f, 0.0f}}), picture(), picture());
    auto pad =
        CJumpingPoint::createObject(record(OBJECT_TYPE_JUMP_POINT, {{0.0f, 0.0f}}), picture(), picture());
    EXPECT_GE(log.errors().size(), 2u);
    // Both stand at the origin, the very point asked about, so a live portal or pad would report a
    // hit.
    EXPECT_FALSE(portal->checkCollision(Vec2()));
    EXPECT_FALSE(pad->checkCollision(Vec2()));
}
