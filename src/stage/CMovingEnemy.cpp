/*
 * Builds a path-walking enemy from its map record and moves it frame by frame. createObject sizes
 * and places the unit, and beginAction starts the walk animation and lets update do its work. From
 * then on update first uses up the start delay, then advances the walker along the record's points
 * and turns the picture toward the last direction.
 */
#include "stage/CMovingEnemy.h"

#include "engine/scene/Node.h"
#include "stage/InGameObjectInfo.h"
#include "stage/UnitGeometry.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"

CMovingEnemy::CMovingEnemy(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture)
    : CUnitBase(std::move(record), picture) {
    if (_displayRoot != nullptr) {
        _displayRoot->setRotation(0.0f);
    }
    _radiusRatio = 1.0f;
    setDefaultSpeedWeight();
}

CMovingEnemy::~CMovingEnemy() = default;

std::shared_ptr<CMovingEnemy> CMovingEnemy::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                         CsbPlayer* picture) {
    auto unit = std::make_shared<CMovingEnemy>(record, picture);
    if (picture != nullptr) {
        // The layout's root is scaled, not the picture's layer, which would scale about the window's
        // centre and draw the enemy away from where it hits.
        picture->getNode()->setScale(0.5f);
    }
    unit->setPosition(UnitPicture::point(*record, 0));
    // A quarter of the box's side becomes the radius: a side of 80 gives 20.
    unit->setRadius(UnitPicture::squareSide(UnitPicture::collisionBox(picture)) / 4.0f);
    unit->enableCollisionCheck(true);
    unit->_startDelay = record->actionDelay;
    if (unit->_startDelay > 0.0f) {
        unit->setVisible(false);
    }
    return unit;
}

void CMovingEnemy::setDefaultSpeedWeight() {
    _speedWeight = _objectInfo != nullptr ? _objectInfo->speedWeight : 1.0f;
    if (_csb != nullptr) {
        // Faster enemies also animate faster.
        _csb->setTimeSpeed(_speedWeight);
    }
}

void CMovingEnemy::beginAction() {
    _isActionReady = true;
    if (_csb != nullptr) {
        _csb->play("walk", true);
    }
}

bool CMovingEnemy::checkCollision(const engine::Vec2& p) {
    // The hidden enemy cannot hit until update has used up the delay.
    if (_startDelay > 0.0f) {
        return false;
    }
    return CUnitBase::checkCollision(p);
}

void CMovingEnemy::update(float dt) {
    CUnitBase::update(dt);
    if (!_isActionReady || _objectInfo == nullptr) {
        return;
    }
    // The delay runs only after beginAction. The frame that ends it shows the enemy but returns,
    // so the first step comes one frame later.
    if (_startDelay > 0.0f) {
        _startDelay -= dt;
        if (_startDelay <= 0.0f) {
            setVisible(true);
        }
        return;
    }
    // The walker starts from the unit's own position each frame, so a setPosition made elsewhere
    // is not overwritten by an old one.
    _walker.position = _position;
    if (UnitTimetable::advanceOnPath(_walker, _objectInfo->points, _speedWeight * 100.0f, dt)) {
        _targetRotation = _facingOffset + UnitGeometry::rotationOfDirection(_walker.lastDirection);
    }
    if (!(_walker.position == _position)) {
        setPosition(_walker.position);
    }
    updateFacing();
}

void CMovingEnemy::updateFacing() {
    engine::Node* node = getDisplayNode();
    if (node == nullptr) {
        return;
    }
    const float current = node->getRotation();
    node->setRotation(
        UnitGeometry::turnTowards(current, _targetRotation, _rotationStep, _rotationSmoothedStep));
}
