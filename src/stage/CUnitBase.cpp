/*
 * Keeps a unit's picture, cached position and collision shape in step. The constructor resets the
 * state, setRadius or setRect then chooses the shape, and checkCollision tests the player against
 * it. Moves and turns go through getDisplayNode, which picks the enemy kit's node over the
 * picture's own. update copies the node's position into _position, because the circle test reads
 * that copy and not the node.
 */
#include "stage/CUnitBase.h"

#include "engine/scene/Node.h"
#include "stage/EnemyKit.h"
#include "stage/InGameObjectInfo.h"
#include "stage/StageAssert.h"
#include "stage/UnitGeometry.h"
#include "ui/CsbPlayer.h"

#include <cmath>

// A unit without a map record; isSfxPlayable and getTriggerKey allow for the null.
CUnitBase::CUnitBase(CsbPlayer* picture) : CUnitBase(nullptr, picture) {}

CUnitBase::CUnitBase(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture)
    : _id(_idCounter++), _objectInfo(std::move(record)), _csb(picture) {
    _isCollisionCheckEnabled = true;
    // Virtual calls in a constructor do not reach subclasses, and the qualified names make that
    // plain. A subclass with its own ratios has to run its overrides later, before it sets a
    // shape.
    CUnitBase::initVariables();
    CUnitBase::initRadiusRatio();
    CUnitBase::initRectRatio();
}

void CUnitBase::setPlayerRadius(float radius) {
    _playerRadius = radius;
}

bool CUnitBase::checkCollision(const engine::Vec2& p) {
    if (!_isCollisionCheckEnabled) {
        return false;
    }
    bool hit = false;
    switch (_shape) {
    case SHAPE_CIRCLE:
        // The sum of both radii is stored for this shape only; the other shapes leave the earlier
        // value.
        _effectiveRadius = _radius + _playerRadius;
        hit = UnitGeometry::circleHit(_position, _radius, _playerRadius, p, _testBox);
        break;
    case SHAPE_RECT:
        // Ignores the player's radius, unlike the wide rectangle below.
        hit = _rect.containsPoint(p);
        break;
    case SHAPE_WIDE_RECT:
        hit = UnitGeometry::wideRectHit(_rect, _playerRadius, p, _testBox);
        break;
    case SHAPE_NONE:
        break;
    }
    if (hit) {
        didCollided();
    }
    return hit;
}

// Calling it again also drops the shape and both ratios, so the shape must be set anew afterwards.
void CUnitBase::initVariables() {
    _shape = SHAPE_NONE;
    _radius = 0.0f;
    _rect = engine::Rect();
    _isCollisionCheckEnabled = true;
    _radiusRatio = 1.0f;
    _rectRatio = 1.0f;
    _testBox = engine::Rect();
    _isActionReady = false;
    _effectiveRadius = 0.0f;
    _displayRoot = _csb != nullptr ? _csb->getNode() : nullptr;
    if (_displayRoot != nullptr) {
        _position = _displayRoot->getPosition();
    }
}

void CUnitBase::update(float) {
    if (engine::Node* node = getDisplayNode()) {
        _position = node->getPosition();
    }
}

engine::Node* CUnitBase::getDisplayNode() const {
    if (_enemyKit != nullptr) {
        return _enemyKit->getFakeRoot();
    }
    return _displayRoot;
}

void CUnitBase::setPosition(const engine::Vec2& position) {
    engine::Node* node = getDisplayNode();
    STAGE_ASSERT(node != nullptr);
    if (node != nullptr) {
        node->setPosition(position);
    }
    // Writes the copy as well as the node, so a collision check before the next update already
    // sees the new place.
    _position = position;
}

void CUnitBase::setPosition(float x, float y) {
    setPosition(engine::Vec2(x, y));
}

// Reads the live node, so it can be ahead of _position between updates.
engine::Vec2 CUnitBase::getPosition() const {
    if (_enemyKit != nullptr) {
        return _enemyKit->getPosition();
    }
    STAGE_ASSERT(_displayRoot != nullptr);
    return _displayRoot != nullptr ? _displayRoot->getPosition() : _position;
}

void CUnitBase::setRotation(float degrees) {
    engine::Node* node = getDisplayNode();
    STAGE_ASSERT(node != nullptr);
    if (node != nullptr) {
        node->setRotation(degrees);
    }
}

float CUnitBase::getRotation() const {
    engine::Node* node = getDisplayNode();
    STAGE_ASSERT(node != nullptr);
    return node != nullptr ? node->getRotation() : 0.0f;
}

void CUnitBase::setVisible(bool visible) {
    if (_enemyKit != nullptr) {
        _enemyKit->setVisible(visible);
    } else if (_csb != nullptr) {
        _csb->setVisible(visible);
    }
}

bool CUnitBase::isVisible() const {
    if (_enemyKit != nullptr) {
        return _enemyKit->isVisible();
    }
    return _csb != nullptr && _csb->isVisible();
}

void CUnitBase::initRadiusRatio() {
    _radiusRatio = 1.0f;
}

void CUnitBase::initRectRatio() {
    _rectRatio = 1.0f;
}

void CUnitBase::setRadius(float radius) {
    _shape = SHAPE_CIRCLE;
    // The ratio is applied here once; changing it later does not resize the circle. A ratio of 0.5
    // turns 40 into 20.
    _radius = _radiusRatio * radius;
}

void CUnitBase::setRect(const engine::Rect& rect, bool exact) {
    setRect(rect.origin.x, rect.origin.y, rect.size.width, rect.size.height, exact);
}

void CUnitBase::setRect(float x, float y, float width, float height, bool exact) {
    // A rectangle is tested along the map's axes, so a turned unit would be tested wrongly.
    engine::Node* node = getDisplayNode();
    STAGE_ASSERT(node == nullptr || node->getRotation() < 2.0f);
    _shape = exact ? SHAPE_RECT : SHAPE_WIDE_RECT;
    const float k = _rectRatio;
    // Scales about the centre. With k = 0.8, x = 10 and width 100, the left edge moves to 20 and
    // the width becomes 80, so the middle stays at 60.
    _rect =
        engine::Rect(x + width * (1.0f - k) / 2.0f, y + height * (1.0f - k) / 2.0f, k * width, k * height);
}

bool CUnitBase::isSfxPlayable() const {
    // A unit without a record counts as allowed by the map.
    const bool mapAllows = _objectInfo == nullptr || !_objectInfo->noSfx;
    return mapAllows && _isSfxPlayable;
}

std::string CUnitBase::getTriggerKey() const {
    return _objectInfo != nullptr ? _objectInfo->triggerKey : std::string();
}

int CUnitBase::getLocalZOrder() const {
    return _csb != nullptr ? _csb->getLocalZOrder() : 0;
}

enDirection CUnitBase::getNearestDirection(const engine::Vec2& a, const engine::Vec2& b) {
    return UnitGeometry::nearestDirection(a, b);
}

// Degrees clockwise from north, for a picture drawn facing up. No direction gives 0, the same as
// north.
float CUnitBase::getRotationValue(enDirection direction) {
    switch (direction) {
    case DIRECTION_EAST:
        return 90.0f;
    case DIRECTION_NORTH_EAST:
        return 45.0f;
    case DIRECTION_NORTH:
        return 0.0f;
    case DIRECTION_NORTH_WEST:
        return -45.0f;
    case DIRECTION_WEST:
        return -90.0f;
    case DIRECTION_SOUTH_WEST:
        return -135.0f;
    case DIRECTION_SOUTH:
        return 180.0f;
    case DIRECTION_SOUTH_EAST:
        return 135.0f;
    case DIRECTION_NONE:
        break;
    }
    return 0.0f;
}
