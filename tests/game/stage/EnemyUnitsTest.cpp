// Moving enemies, lasers and turrets with their shells, driven frame by frame over a small test picture.
#include "app/GameStop.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Node.h"
#include "stage/CMovingEnemy.h"
#include "stage/CWeaponedEnemy.h"
#include "stage/InGameObjectInfo.h"
#include "stage/LaserEnemy.h"
#include "ui/CsbPlayer.h"

#include "StageLogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Vec2;

namespace {

// One frame at 60 frames a second; the tests count their delays and flights in these steps.
constexpr float kDt = 1.0f / 60.0f;

// Keeps the surroundings the enemies need: a search path to the test pictures, a hook that
// collects stop reasons, a parent node for shells and the pictures handed out. What SetUp changes
// globally TearDown puts back, so the tests do not depend on their order.
class EnemyUnits : public ::testing::Test {
protected:
    void SetUp() override {
        files = engine::FileUtils::getInstance();
        // The file utilities are one shared instance, so the paths are copied before the test
        // folder is added and written back in TearDown.
        keptPaths = files->getSearchPaths();
        files->addSearchPath(std::string(ORVIK_TEST_DATA) + "/stage/", true);
        // The lambda holds a pointer to this fixture, so the hook must not outlive it; TearDown
        // replaces it with an empty one.
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        shellParent = engine::Node::create();
        // This reference is the fixture's own and is paired with the release in TearDown; it keeps
        // the node alive without a scene around it.
        shellParent->retain();
    }
    void TearDown() override {
        // Gives back the one reference that picture() took for each entry.
        for (CsbPlayer* picture : pictures) {
            picture->release();
        }
        shellParent->release();
        GameStop::SetHook({});
        files->setSearchPaths(keptPaths);
    }

    // Takes a reference for the fixture and notes the picture for release in TearDown, so a test
    // may use the raw pointer through its whole body and must not release it itself.
    CsbPlayer* picture() {
        CsbPlayer* p = CsbPlayer::create("game_object/test_unit.csb");
        EXPECT_NE(p, nullptr);
        p->retain();
        pictures.push_back(p);
        return p;
    }

    // Builds the least a unit needs: its kind and its path. Delay, speed, periods and resource
    // type are left for the test to set before it creates the unit.
    static std::shared_ptr<InGameObjectInfo> record(enObjectType type, std::vector<Vec2> points) {
        auto info = std::make_shared<InGameObjectInfo>();
        info->type = type;
        info->points = std::move(points);
        // The count is read from the record's vector, because the parameter has already been moved
        // from.
        info->pointCount = static_cast<int>(info->points.size());
        return info;
    }

    engine::FileUtils* files = nullptr;
    std::vector<std::string> keptPaths;
    std::vector<std::string> stops;
    std::vector<CsbPlayer*> pictures;
    engine::Node* shellParent = nullptr;
};

} // namespace

TEST_F(EnemyUnits, MovingEnemyWaitsHiddenThenWalksItsOpenPathAndRestarts) {
    // Two legs of 100 pixels with a right angle between them. The path is open, so after the last
    // point the enemy jumps back to the first instead of walking there.
    auto info = record(OBJECT_TYPE_MOVING_ENEMY, {{0.0f, 0.0f}, {100.0f, 0.0f}, {100.0f, 100.0f}});
    info->speedWeight = 2.0f;
    info->actionDelay = 0.5f;
    CsbPlayer* pic = picture();
    auto enemy = CMovingEnemy::createObject(info, pic);
    enemy->setPlayerRadius(5.0f);
    enemy->beginAction();
    EXPECT_FLOAT_EQ(pic->getTimeSpeed(), 2.0f);
    EXPECT_FLOAT_EQ(pic->getNode()->getScale(), 0.5f);
    EXPECT_FLOAT_EQ(enemy->getRadius(), 10.0f); // a quarter of the 40-pixel box

    int frame = 0;
    // The delay of 0.5 s is 30 frames. The first 29 must be hidden; the next two go unchecked,
    // since summing 1/60 in floats may put the change in either of them.
    for (; frame < 29; ++frame) {
        enemy->update(kDt);
        EXPECT_FALSE(enemy->isVisible());
        // The point is the start of the path, where the waiting enemy would be hit if hiding it
        // did not also stop its contacts.
        EXPECT_FALSE(enemy->checkCollision(Vec2()));
    }
    for (; frame < 31; ++frame) {
        enemy->update(kDt);
    }
    EXPECT_TRUE(enemy->isVisible());
    EXPECT_TRUE(enemy->checkCollision(enemy->getPosition()));

    // Half a second at 200 pixels a second.
    const Vec2 before = enemy->getPosition();
    for (int i = 0; i < 30; ++i) {
        enemy->update(kDt);
    }
    // Thirty frames of 200 / 60, about 3.3 pixels, make 100. The tolerance of 4 allows for the
    // enemy having started a little past the first point, which takes it slightly round the
    // corner.
    EXPECT_NEAR(enemy->getPosition().distance(before), 100.0f, 4.0f);

    bool reachedEnd = false;
    bool restarted = false;
    // About 100 pixels remain, some 30 frames, so 120 is a generous limit that still ends the loop
    // if the enemy never restarts.
    for (int i = 0; i < 120 && !restarted; ++i) {
        enemy->update(kDt);
        reachedEnd = reachedEnd || enemy->getPosition().y > 99.0f;
        // The start point counts as a restart only once the end was seen, and the comparison is
        // exact because the enemy is put on the point itself.
        restarted = reachedEnd && enemy->getPosition() == Vec2(0.0f, 0.0f);
    }
    EXPECT_TRUE(restarted);
    enemy->update(kDt);
    enemy->update(kDt);
    // Two frames are enough to move again, so the start delay of 30 frames is not repeated on
    // later rounds.
    EXPECT_GT(enemy->getPosition().x, 0.0f);
    EXPECT_EQ(enemy->getPosition().y, 0.0f);
}

TEST_F(EnemyUnits, LaserBeamHitsOnlyWhileOnAndTheEmitterAlways) {
    auto info = record(OBJECT_TYPE_LASER_ENEMY, {{0.0f, 0.0f}, {200.0f, 0.0f}});
    // One second on and two off, counted from the end of the delay: the beam burns from 0.5 s to
    // 1.5 s and from 3.5 s to 4.5 s.
    info->weaponPeriods = {1.0f, 2.0f};
    info->actionDelay = 0.5f;
    auto laser = LaserEnemy::createObject(info, picture());
    laser->setPlayerRadius(2.0f);
    laser->beginAction();
    const Vec2 onBeam(100.0f, 6.5f); // within the half-width of 5 plus the radius of 2
    const Vec2 besideBeam(100.0f, 7.5f);
    // 15 pixels off the beam's line is beyond its reach of 7, so a hit here can come from the
    // emitter's own shape alone.
    const Vec2 onEmitter(0.0f, 15.0f);
    struct Sample {
        float time;
        bool beamHits;
    };
    // The times must rise, since one laser runs on through all the samples. They sit well inside
    // the delay, the burns and the rests, so a frame of rounding changes nothing.
    const Sample samples[] = {{0.25f, false}, {1.0f, true}, {2.5f, false}, {4.0f, true}, {5.0f, false}};
    float time = 0.0f;
    for (const Sample& s : samples) {
        while (time < s.time) {
            laser->update(kDt);
            time += kDt;
        }
        EXPECT_EQ(laser->checkCollision(onBeam), s.beamHits) << s.time;
        EXPECT_FALSE(laser->checkCollision(besideBeam)) << s.time;
        EXPECT_TRUE(laser->checkCollision(onEmitter)) << s.time;
    }
}

TEST_F(EnemyUnits, LaserChargesInTheLastPartOfEachRestAndNeverWhileBurning) {
    // Burns from 0.5 s to 1.5 s and from 3.5 s to 4.5 s. The charge takes the last half of the short
    // start delay (0.25 s) and the last 0.8 s of the two-second rest.
    auto info = record(OBJECT_TYPE_LASER_ENEMY, {{0.0f, 0.0f}, {200.0f, 0.0f}});
    info->weaponPeriods = {1.0f, 2.0f};
    info->actionDelay = 0.5f;
    CsbPlayer* pic = picture();
    auto laser = LaserEnemy::createObject(info, pic);
    laser->beginAction();
    engine::Node* root = pic->getNode();
    engine::Node* beam = root->getChildByName("node_beam");
    engine::Node* line = root->getChildByName("node_charge_line");
    engine::Node* glow = root->getChildByName("node_charge");
    // Stops the test here if the layout lacks a node, before the pointers are used.
    ASSERT_TRUE(beam != nullptr && line != nullptr && glow != nullptr);
    EXPECT_FLOAT_EQ(line->getChildByName("laser_aim")->getScaleX(), 10.0f); // 200 px over the 20-px box

    struct Sample {
        float time;
        bool charging;
    };
    // The charge windows are 0.25 s to 0.5 s and 2.7 s to 3.5 s, so 2.5 is resting while 2.9 and
    // 3.4 are charging.
    const Sample samples[] = {{0.1f, false}, {0.4f, true}, {1.0f, false}, {2.5f, false},
                              {2.9f, true},  {3.4f, true}, {4.0f, false}, {5.0f, false}};
    float time = 0.0f;
    uint8_t lastOpacity = 0;
    for (const Sample& s : samples) {
        while (time < s.time) {
            laser->update(kDt);
            time += kDt;
            // Checked on every frame and not just at the samples, so a single frame of overlap at
            // a change of phase is caught.
            EXPECT_FALSE(beam->isVisible() && line->isVisible()) << time;
        }
        EXPECT_EQ(line->isVisible(), s.charging) << s.time;
        EXPECT_EQ(glow->isVisible(), s.charging) << s.time;
        // Compares within the second charge alone: at 2.9 s the opacity must be above 0, at 3.4 s
        // above that first value. The short charge at 0.4 s is left out, as it has a brightness
        // course of its own.
        if (s.time > 2.8f && s.charging) {
            EXPECT_GT(line->getOpacity(), lastOpacity) << s.time; // brightens toward the burn
            lastOpacity = line->getOpacity();
        }
    }
}

TEST_F(EnemyUnits, LaserOrTurretWithoutATimetableOrSecondPointStaysIdle) {
    StageLogCapture log;
    // One record lacks the periods and the other the second point, so each failure is tested by
    // itself.
    auto noPeriods = record(OBJECT_TYPE_LASER_ENEMY, {{0.0f, 0.0f}, {200.0f, 0.0f}});
    auto onePoint = record(OBJECT_TYPE_LASER_ENEMY, {{0.0f, 0.0f}});
    onePoint->weaponPeriods = {1.0f};
    for (const auto& info : {noPeriods, onePoint}) {
        // The log keeps growing through the loop, so each laser is measured against the count just
        // before it.
        const size_t before = log.errors().size();
        auto laser = LaserEnemy::createObject(info, picture());
        EXPECT_GT(log.errors().size(), before);
        laser->beginAction();
        // Five seconds, longer than the one-second period, checked at a point where the first
        // record's beam would lie.
        for (int i = 0; i < 300; ++i) {
            laser->update(kDt);
            EXPECT_FALSE(laser->checkCollision(Vec2(100.0f, 0.0f)));
        }
    }

    auto turretInfo = record(OBJECT_TYPE_WEAPON_ENEMY, {{0.0f, 0.0f}, {300.0f, 0.0f}});
    const size_t before = log.errors().size();
    auto turret = CWeaponedEnemy::createObject(turretInfo, picture(), nullptr, shellParent);
    EXPECT_GT(log.errors().size(), before);
    turret->beginAction();
    for (int i = 0; i < 300; ++i) {
        turret->update(kDt);
    }
    // No shell is even prepared for a turret without periods, and the mistake is logged without
    // stopping the game.
    EXPECT_EQ(shellParent->getChildren().size(), 0u);
    EXPECT_TRUE(stops.empty());
}

TEST_F(EnemyUnits, TurretShellFliesHarmlesslyAndItsExplosionHits) {
    // Resource type 1: the shell leaves 9 frames after the fire starts and flies 300 pixels a second.
    auto info = record(OBJECT_TYPE_WEAPON_ENEMY, {{0.0f, 0.0f}, {300.0f, 0.0f}});
    info->resType = 1;
    info->weaponPeriods = {3.0f}; // long enough for the one shell to finish before it is fired again
    auto turret = CWeaponedEnemy::createObject(info, picture(), nullptr, shellParent);
    turret->setPlayerRadius(5.0f);
    turret->beginAction();
    // The shell is already there, hidden, once the action has begun, and the test follows this
    // same node through the flight.
    ASSERT_EQ(shellParent->getChildren().size(), 1u);
    engine::Node* shell = shellParent->getChildren().front();
    EXPECT_FALSE(shell->isVisible());

    const Vec2 midway(160.0f, 0.0f);
    const Vec2 target(300.0f, 0.0f);
    float time = 0.0f;
    // A time of -1 means not yet seen. The three are filled in order: shell visible, target hit,
    // target no longer hit.
    float launched = -1.0f;
    float exploded = -1.0f;
    float ended = -1.0f;
    // The shell leaves at about 3.15 s, arrives at 4.15 s and is done by 4.65 s, so five seconds
    // cover one shot and end before the next at 6 s.
    while (time < 5.0f) {
        turret->update(kDt);
        time += kDt;
        if (launched < 0.0f && shell->isVisible()) {
            launched = time;
        }
        if (launched >= 0.0f && exploded < 0.0f) {
            // The turret stands 300 pixels from the target, so a hit there can only be the
            // explosion. Until then the midway point is tried on each frame to show that the
            // passing shell does no harm.
            if (turret->checkCollision(target)) {
                exploded = time;
            } else {
                EXPECT_FALSE(turret->checkCollision(midway)) << time;
            }
        }
        if (exploded >= 0.0f && ended < 0.0f && !turret->checkCollision(target)) {
            ended = time;
        }
    }
    // The tolerances of two to three frames take up float rounding and the fact that a change is
    // noticed only after the update that made it.
    EXPECT_NEAR(launched, 3.0f + 9.0f / 60.0f, 2.5f * kDt);
    // 300 pixels at 300 a second take one second.
    EXPECT_NEAR(exploded - launched, 1.0f, 3.0f * kDt);
    EXPECT_NEAR(ended - exploded, 0.5f, 2.5f * kDt); // the 30-frame "bomb"
    EXPECT_TRUE(turret->checkCollision(Vec2(0.0f, 15.0f))) << "the turret itself hurts";
}

TEST_F(EnemyUnits, TurretOfAnUnknownKindStopsTheGame) {
    auto info = record(OBJECT_TYPE_WEAPON_ENEMY, {{0.0f, 0.0f}, {300.0f, 0.0f}});
    info->resType = 5;
    info->weaponPeriods = {1.0f};
    // Creation alone reports the kind; no action or update is needed, and the hook records the
    // stop exactly once.
    CWeaponedEnemy::createObject(info, picture(), nullptr, shellParent);
    EXPECT_EQ(stops.size(), 1u);
}
