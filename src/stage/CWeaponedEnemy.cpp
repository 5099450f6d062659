/*
 * Builds a turret with its foothold and a pool of shells, then fires the shells by a timetable.
 * createObject prepares the kit's scale, and the constructor loads the foothold, the shells and
 * the fire delay before position, radius and rotation are set. beginAction opens the gate for
 * update, which moves the shells, advances the shot clock and turns its events into the fire
 * animation and a launch. The clock's period index picks the shell, so the pool and the timetable
 * belong together. Collision checks and the player's radius go to the shells as well as to the
 * turret.
 */
#include "stage/CWeaponedEnemy.h"

#include "app/GameStop.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "stage/CBullet.h"
#include "stage/EnemyKit.h"
#include "stage/InGameObjectInfo.h"
#include "stage/StageAssert.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"
#include "ui/UiUtil.h"

#include "app/CEnv.h"

#include <string>

namespace {
constexpr int kShellZOrder = 7;
constexpr int kScaledResTypes = 5;
constexpr float kKitScale = 0.65f;
} // namespace

// The resource type is the row index: 0 to 4 give a row, -1 or 5 gives null. The table is static,
// so the pointer stays valid.
const CWeaponedEnemy::WeaponSpec* CWeaponedEnemy::weaponSpec(int resType) {
    static const WeaponSpec specs[] = {
        {2, 10.0f, "", "gun_fire_character_0.mp3"},
        {9, 3.0f, "gun_fire_character_1.mp3", ""},
        {7, 2.0f, "gun_fire_character_2.mp3", ""},
        {33, 15.0f, "gun_fire_character_3.mp3", "bullet_bomb_character_3.mp3"},
        {33, 10.0f, "gun_fire_character_4.mp3", "bullet_bomb_character_4.mp3"},
    };
    if (resType < 0 || resType >= static_cast<int>(std::size(specs))) {
        return nullptr;
    }
    return &specs[resType];
}

CWeaponedEnemy::CWeaponedEnemy(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture, EnemyKit* kit,
                               engine::Node* shellParent)
    : CUnitBase(std::move(record), picture), _shellParent(shellParent) {
    _enemyKit = kit;
    engine::Node* root = _csb != nullptr ? _csb->getNode() : nullptr;
    _bulletPos = root != nullptr ? root->getChildByName("bullet_pos") : nullptr;
    STAGE_ASSERT(_bulletPos != nullptr);
    _radiusRatio = 1.0f;
    // The loaders read _objectInfo, _enemyKit and _shellParent, so these have to be set first. The
    // record parameter has been moved from by now.
    loadWidgets();
    loadWeapon();
    initBulletFireDelay();
}

CWeaponedEnemy::~CWeaponedEnemy() = default;

std::shared_ptr<CWeaponedEnemy> CWeaponedEnemy::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                             CsbPlayer* picture, EnemyKit* kit,
                                                             engine::Node* shellParent) {
    if (kit != nullptr && kit->getFakeRoot() != nullptr) {
        kit->getFakeRoot()->setScale(1.0f);
    }
    // Resource types 0 to 4 are drawn at 0.65. The kit passes this on to its inner nodes, while
    // the fake root was put back to 1 above.
    if (kit != nullptr && record->resType < kScaledResTypes) {
        kit->setScale(kKitScale);
    }
    auto unit = std::make_shared<CWeaponedEnemy>(record, picture, kit, shellParent);
    unit->setPosition(UnitPicture::point(*record, 0));
    // The collision circle has half the side of the square made from the picture's collision box
    // as its radius.
    unit->setRadius(UnitPicture::squareSide(UnitPicture::collisionBox(picture)) / 2.0f);
    unit->enableCollisionCheck(true);
    // With two path points the turret faces along its path, otherwise it takes the record's own
    // angle. The foothold already exists here, so it turns too.
    unit->setRotation(record->points.size() >= 2 ? UnitPicture::pathRotation(*record) : record->rotation);
    return unit;
}

void CWeaponedEnemy::loadWidgets() {
    if (_objectInfo == nullptr || _enemyKit == nullptr || _enemyKit->getBottomNode() == nullptr) {
        return;
    }
    // The foothold is kept as a member because setRotation turns it; the background below it does
    // not turn with the turret.
    _footHold = engine::Sprite::create(UiUtil::getEnemyFootHoldPath(_objectInfo->resType));
    engine::Sprite* bottom = engine::Sprite::create(UiUtil::getEnemyFootHoldBgPath(_objectInfo->resType));
    engine::Node* holder = _enemyKit->getBottomNode();
    holder->setPosition(UnitPicture::point(*_objectInfo, 0));
    if (bottom != nullptr) {
        holder->addChild(bottom);
    }
    if (_footHold != nullptr) {
        holder->addChild(_footHold);
    }
}

void CWeaponedEnemy::loadWeapon() {
    if (_objectInfo == nullptr) {
        return;
    }
    // A turret needs a timetable and a target; without them it never fires.
    STAGE_ASSERT(!_objectInfo->weaponPeriods.empty());
    STAGE_ASSERT(_objectInfo->points.size() >= 2);
    _clock = UnitTimetable::startShotClock(_objectInfo->actionDelay, _objectInfo->weaponPeriods);
    _periodCount = static_cast<int>(_objectInfo->weaponPeriods.size());
    _bullets.clear();
    _bullets.reserve(_periodCount);
    const std::string path = UiUtil::getInGameBulletCsbPath(_objectInfo);
    for (int i = 0; i < _periodCount; ++i) {
        CsbPlayer* shellPicture = CsbPlayer::create(path);
        STAGE_ASSERT(shellPicture != nullptr);
        if (shellPicture == nullptr) {
            // A shell without a picture is left out, so _bullets can be shorter than the
            // timetable; launchShell checks the index for that reason.
            continue;
        }
        // The shell gets a plain pointer to a turret that is still being constructed; _fireDelay
        // is not set yet at this point.
        _bullets.push_back(CBullet::createObject(_objectInfo, shellPicture, this));
        if (_shellParent != nullptr) {
            _shellParent->addChild(shellPicture, kShellZOrder);
        }
    }
}

void CWeaponedEnemy::initBulletFireDelay() {
    const int resType = _objectInfo != nullptr ? _objectInfo->resType : 0;
    const WeaponSpec* spec = weaponSpec(resType);
    if (spec == nullptr) {
        GameStop::Stop("CWeaponedEnemy: no weapon for resource type " + std::to_string(resType));
        return;
    }
    // Turns frames into seconds: at 60 frames per second, 33 frames give 0.55 s and 2 frames about
    // 0.03 s.
    _fireDelay = (1.0f / static_cast<float>(CEnv::getInstance()->getFps())) * spec->fireDelayFrames;
}

void CWeaponedEnemy::beginAction() {
    if (_csb != nullptr) {
        _csb->play("idle", false);
    }
    _isActionReady = true;
}

// Until beginAction has run, neither the shells nor the shot clock move.
void CWeaponedEnemy::update(float dt) {
    if (!_isActionReady) {
        return;
    }
    CUnitBase::update(dt);
    // Shells move before the clock advances, so a shell launched in this call makes its first step
    // in the next one.
    for (const std::shared_ptr<CBullet>& bullet : _bullets) {
        bullet->update(dt);
    }
    // Without a second path point there is no target, so the clock stands still, but shells are
    // still updated above.
    if (_objectInfo == nullptr || _objectInfo->points.size() < 2) {
        return;
    }
    const UnitTimetable::ShotEvents events =
        UnitTimetable::advanceShots(_clock, _objectInfo->weaponPeriods, _fireDelay, dt);
    if (events.fireStarted && _csb != nullptr) {
        _csb->play("fire", false);
    }
    // The start of firing and the departure of the shell are separate events, so the animation can
    // lead the shell by _fireDelay.
    if (events.shellLaunched) {
        launchShell();
    }
}

void CWeaponedEnemy::launchShell() {
    if (_clock.periodIndex >= static_cast<int>(_bullets.size())) {
        return;
    }
    engine::Vec2 start = _bulletPos != nullptr ? _bulletPos->convertToWorldSpace(engine::Vec2()) : _position;
    if (_shellParent != nullptr) {
        // Takes the world point into the shell parent's space by its offset: a muzzle at (500,
        // 300) and a parent at (-200, 0) give (700, 300).
        start -= _shellParent->getPosition();
    }
    _bullets[_clock.periodIndex]->fire(start, 0.0f);
}

bool CWeaponedEnemy::checkCollision(const engine::Vec2& p) {
    for (const std::shared_ptr<CBullet>& bullet : _bullets) {
        if (bullet->checkCollision(p)) {
            return true;
        }
    }
    return CUnitBase::checkCollision(p);
}

void CWeaponedEnemy::setPlayerRadius(float radius) {
    CUnitBase::setPlayerRadius(radius);
    for (const std::shared_ptr<CBullet>& bullet : _bullets) {
        // Each shell makes its own collision test, so it needs the radius as well.
        bullet->setPlayerRadius(radius);
    }
}

void CWeaponedEnemy::setRotation(float degrees) {
    CUnitBase::setRotation(degrees);
    if (_footHold != nullptr) {
        _footHold->setRotation(degrees);
    }
}
