#pragma once

#include "stage/CUnitBase.h"
#include "stage/UnitTimetable.h"

#include <memory>
#include <vector>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class CBullet;

// A turret on a foothold that fires shells on a timetable toward the second point of its path; it
// keeps the facing it got when it was built. Its picture sits in an enemy kit, and its shells' pictures
// go to the node the in-game layer names. It owns one shell per period of its timetable and fires
// them in turn, so several can be in the air.
class CWeaponedEnemy : public CUnitBase {
public:
    CWeaponedEnemy(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture, EnemyKit* kit,
                   engine::Node* shellParent);
    virtual ~CWeaponedEnemy();

    // Stops the game for a resource type without a weapon.
    static std::shared_ptr<CWeaponedEnemy> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                        CsbPlayer* picture, EnemyKit* kit,
                                                        engine::Node* shellParent);

    void setPlayerRadius(float radius) override;
    // True when a shell's explosion or the turret itself touches the player.
    bool checkCollision(const engine::Vec2& p) override;
    void update(float dt) override;
    void beginAction() override;
    void setRotation(float degrees) override;
    EnemyKit* getEnemyKit() const override { return _enemyKit; }

    void loadWidgets();
    void loadWeapon();
    void initBulletFireDelay();

    // The weapon of a resource type: fire delay in frames, shell speed weight and the two sounds; null
    // for a type without one.
    struct WeaponSpec {
        int fireDelayFrames;
        float shellSpeedWeight;
        const char* fireSound;
        const char* explosionSound;
    };
    static const WeaponSpec* weaponSpec(int resType);

private:
    void launchShell();

    engine::Node* _bulletPos = nullptr;
    engine::Sprite* _footHold = nullptr;
    engine::Node* _shellParent = nullptr;
    // The first delay, the time to the next shot, the time until the shell leaves and the period index.
    UnitTimetable::ShotClock _clock;
    float _fireDelay = 0.0f;
    int _periodCount = 0;
    std::vector<std::shared_ptr<CBullet>> _bullets;
};
