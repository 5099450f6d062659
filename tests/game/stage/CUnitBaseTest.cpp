// The unit base: its collision shapes against the player, and the contact hook.
#include "stage/CUnitBase.h"

#include "StageLogCapture.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::Vec2;

namespace {
// A unit without a picture that counts its contacts.
class CountingUnit : public CUnitBase {
public:
    // The base gets a null picture here, so moving such a unit logs an error, which the circle
    // test counts on.
    CountingUnit() : CUnitBase(nullptr) {}
    virtual ~CountingUnit() = default;
    void didCollided() override { ++contacts; }
    int contacts = 0;
};
} // namespace

TEST(CUnitBase, IdsAreNeverReused) {
    CountingUnit first;
    CountingUnit second;
    // Ids run consecutively, so no other unit may be constructed between these two.
    EXPECT_EQ(second.getId(), first.getId() + 1);
}

TEST(CUnitBase, CircleContactRunsTheHookAndNothingWhenChecksAreOff) {
    StageLogCapture log;
    CountingUnit unit;
    unit.setPosition(100.0f, 100.0f);
    // The error is logged, yet the position still takes effect: the circle below is centred on
    // (100, 100).
    EXPECT_EQ(log.errors().size(), 1u) << "a unit without a picture is a programming error";
    unit.setRadius(10.0f);
    unit.setPlayerRadius(20.0f);
    // The reach is 10 + 20 = 30 and touching counts, so a distance of exactly 30 hits and 30.01
    // misses. (125, 125) is 25 away on each axis but about 35.4 in a straight line, which a box
    // test would wrongly accept.
    EXPECT_TRUE(unit.checkCollision(Vec2(130.0f, 100.0f)));
    EXPECT_FALSE(unit.checkCollision(Vec2(130.01f, 100.0f)));
    EXPECT_FALSE(unit.checkCollision(Vec2(125.0f, 125.0f)));
    EXPECT_EQ(unit.contacts, 1);

    unit.enableCollisionCheck(false);
    // This point is the centre of the circle, so nothing but the switch can turn it down.
    EXPECT_FALSE(unit.checkCollision(Vec2(100.0f, 100.0f)));
    EXPECT_EQ(unit.contacts, 1);
}

TEST(CUnitBase, ExactAndWidenedRectanglesDifferAtTheEdge) {
    struct Case {
        Vec2 p;
        bool exact = false;
        bool widened = false;
    };
    // A button of 128 x 64 at (256, 320) and a player radius of 20.
    const Case cases[] = {
        {{256.0f, 320.0f}, true, true},   {{384.0f, 384.0f}, true, true},   {{320.0f, 352.0f}, true, true},
        {{390.0f, 352.0f}, false, true},  {{320.0f, 300.0f}, false, true},  {{250.0f, 315.0f}, false, true},
        {{400.0f, 400.0f}, false, false}, {{320.0f, 405.0f}, false, false},
    };
    for (const Case& c : cases) {
        // Fresh units for each case keep the contact count at 0 or 1.
        CountingUnit exact;
        exact.setRect(Rect(256.0f, 320.0f, 128.0f, 64.0f), true);
        CountingUnit widened;
        // With false the player radius widens the rectangle. (390, 352) lies 6 past the right edge
        // and hits; (400, 400) is 16 past on both axes, about 22.6 from the corner, and misses, so
        // the widened corners are not square.
        widened.setRect(256.0f, 320.0f, 128.0f, 64.0f, false);
        widened.setPlayerRadius(20.0f);
        // The exact unit gets the same radius to show that it has no effect there.
        exact.setPlayerRadius(20.0f);
        EXPECT_EQ(exact.checkCollision(c.p), c.exact) << c.p.x << "," << c.p.y;
        EXPECT_EQ(widened.checkCollision(c.p), c.widened) << c.p.x << "," << c.p.y;
        EXPECT_EQ(exact.contacts, c.exact ? 1 : 0);
    }
}

TEST(CUnitBase, WithoutAShapeNothingCollides) {
    CountingUnit unit;
    // A player radius alone, however large, does not make a shape.
    unit.setPlayerRadius(1000.0f);
    EXPECT_FALSE(unit.checkCollision(Vec2()));
    EXPECT_EQ(unit.contacts, 0);
}

TEST(CUnitBase, DirectionSectorsOfTheAxes) {
    const Vec2 origin;
    // The first point is judged as seen from the second, and y grows towards the north.
    EXPECT_EQ(CUnitBase::getNearestDirection(Vec2(1.0f, 0.0f), origin), DIRECTION_EAST);
    EXPECT_EQ(CUnitBase::getNearestDirection(Vec2(0.0f, 1.0f), origin), DIRECTION_NORTH);
    EXPECT_EQ(CUnitBase::getNearestDirection(Vec2(-1.0f, 0.0f), origin), DIRECTION_WEST);
    EXPECT_EQ(CUnitBase::getNearestDirection(Vec2(0.0f, -1.0f), origin), DIRECTION_SOUTH);
}
