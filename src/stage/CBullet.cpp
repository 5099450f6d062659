/*
 * Builds a shell hidden and harmless, then flies it to the record's second point and explodes it
 * there. fire() starts a flight, update() moves the shell until it passes its target, and
 * explode() switches it to a countdown that later updates run down. _isActionReady tells whether
 * the shell is in use, and a positive _explosionTime tells explosion from flight. Collision checks
 * are on only during the explosion.
 */
#include "stage/CBullet.h"

#include "app/CSoundManager.h"
#include "engine/scene/Node.h"
#include "stage/CWeaponedEnemy.h"
#include "stage/InGameObjectInfo.h"
#include "stage/UnitGeometry.h"
#include "stage/UnitPicture.h"
#include "stage/UnitTimetable.h"
#include "ui/CsbPlayer.h"

namespace {
// An explosion whose animation has no length still lasts one update, so that it is seen to end.
constexpr float kShortestExplosion = 1e-6f;
} // namespace

CBullet::CBullet(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture, CWeaponedEnemy* owner)
    : CUnitBase(std::move(record), picture), _owner(owner) {}

CBullet::~CBullet() = default;

std::shared_ptr<CBullet> CBullet::createObject(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture,
                                               CWeaponedEnemy* owner) {
    auto unit = std::make_shared<CBullet>(record, picture, owner);
    if (picture != nullptr) {
        picture->setScale(1.0f);
    }
    unit->setPosition(UnitPicture::point(*record, 0));
    unit->setRadius(UnitPicture::squareSide(UnitPicture::collisionBox(picture)) / 2.0f);
    unit->enableCollisionCheck(false);
    unit->setRotation(record->rotation);
    if (const CWeaponedEnemy::WeaponSpec* spec = CWeaponedEnemy::weaponSpec(record->resType)) {
        unit->_fireSound = spec->fireSound;
        unit->_explosionSound = spec->explosionSound;
        // The speed in units per second: a weight of 1.5 gives 150, so with a direction of length
        // 1 an update of 0.02 seconds moves the shell 3 units.
        unit->_speedWeight = spec->shellSpeedWeight * 100.0f;
    }
    if (picture != nullptr) {
        picture->setVisible(false);
    }
    return unit;
}

void CBullet::initVariables() {
    // Only the flight is reset: the shell keeps the shape and sounds it was built with.
    if (_displayRoot != nullptr) {
        _displayRoot->setRotation(0.0f);
    }
    _unitDirection = engine::Vec2();
    _lastDirection = engine::Vec2();
    _targetPoint = engine::Vec2();
    _targetRotation = 0.0f;
    _rotationDifference = 0.0f;
    _rotationStep = 0.0f;
    _rotationSmoothedStep = 0.0f;
    _explosionTime = 0.0f;
    _targetSector = DIRECTION_NONE;
}

void CBullet::fire(const engine::Vec2& start, float) {
    // Must come before the new leg is stored, since it clears target, direction and sector. It
    // also drops a running explosion's time, so a shell fired again early starts in flight.
    initVariables();
    if (_owner != nullptr && _owner->isSfxPlayable() && !_fireSound.empty()) {
        CSoundManager::getInstance()->playEffect(_fireSound, false, 1.0f);
    }
    setPosition(start);
    const UnitTimetable::PathLeg leg = UnitTimetable::legToward(start, UnitPicture::point(*_objectInfo, 1));
    _targetPoint = leg.target;
    _unitDirection = leg.direction;
    _targetSector = leg.sector;
    _targetRotation = UnitGeometry::rotationOfDirection(_unitDirection);
    CUnitBase::setRotation(_targetRotation);
    if (_csb != nullptr) {
        _csb->play("bullet", false);
        _csb->setVisible(true);
    }
    enableCollisionCheck(false);
    _isActionReady = true;
}

void CBullet::update(float dt) {
    if (!_isActionReady) {
        return;
    }
    CUnitBase::update(dt);
    // The shell stays on its target while the time runs out. With 0.5 seconds and updates of 0.2,
    // the time goes 0.3, 0.1, -0.1, and the third update hides the shell and frees it for the next
    // shot.
    if (_explosionTime > 0.0f) {
        setPosition(_targetPoint);
        _explosionTime -= dt;
        if (_explosionTime <= 0.0f) {
            if (_csb != nullptr) {
                _csb->setVisible(false);
            }
            enableCollisionCheck(false);
            _isActionReady = false;
        }
        return;
    }
    const engine::Vec2 target = UnitPicture::point(*_objectInfo, 1);
    // The record's point may have changed during the flight. The new leg starts at the shell's
    // current position, and the sector changes with it, or the arrival test below would compare
    // against the old leg.
    if (!(target == _targetPoint)) {
        const UnitTimetable::PathLeg leg = UnitTimetable::legToward(_position, target);
        _targetPoint = leg.target;
        _unitDirection = leg.direction;
        _targetSector = leg.sector;
    }
    engine::Vec2 direction = _unitDirection;
    if (direction.isZero()) {
        // A leg without direction keeps the shell on its last heading.
        direction = _lastDirection;
    } else {
        _lastDirection = direction;
    }
    setPosition(_position + direction * (_speedWeight * dt));
    updateFacing();
    // Arrival is passing the target: a target that lay to the right lies to the left once the
    // shell has flown over it. This needs no distance limit, and explode() puts the shell back on
    // the exact point.
    if (UnitGeometry::nearestDirection(_position, _targetPoint) != _targetSector) {
        explode();
    }
}

void CBullet::updateFacing() {
    engine::Node* node = getDisplayNode();
    if (node == nullptr) {
        return;
    }
    // Uses the last heading, not the current direction, so the facing holds when the current
    // direction is zero.
    _targetRotation = UnitGeometry::rotationOfDirection(_lastDirection) + _rotationOffset;
    node->setRotation(UnitGeometry::turnTowards(node->getRotation(), _targetRotation, _rotationStep,
                                                _rotationSmoothedStep));
}

void CBullet::explode() {
    enableCollisionCheck(true);
    if (_csb != nullptr) {
        _csb->play("bomb", false);
        _explosionTime = _csb->getPlayTime("bomb");
    }
    if (_explosionTime <= 0.0f) {
        // Zero would read as flight in update(), so the time must be positive even without a
        // picture or with an empty animation.
        _explosionTime = kShortestExplosion;
    }
    setPosition(_targetPoint);
    if (!_explosionSound.empty() && _owner != nullptr && _owner->isSfxPlayable()) {
        CSoundManager::getInstance()->playEffect(_explosionSound, false, 1.0f);
    }
}
