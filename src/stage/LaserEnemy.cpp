#include "stage/LaserEnemy.h"

#include "app/CSoundManager.h"
#include "app/UsefulFunction.h"
#include "engine/scene/Node.h"
#include "stage/InGameObjectInfo.h"
#include "stage/StageAssert.h"
#include "stage/UnitGeometry.h"
#include "stage/UnitPicture.h"
#include "ui/CsbPlayer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSoundResType = 0;
} // namespace

LaserEnemy::LaserEnemy(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture)
    : CUnitBase(std::move(record), picture) {
    _radiusRatio = 1.0f;
    LaserEnemy::initVariables();
}

LaserEnemy::~LaserEnemy() = default;

std::shared_ptr<LaserEnemy> LaserEnemy::createObject(std::shared_ptr<InGameObjectInfo> record,
                                                     CsbPlayer* picture) {
    STAGE_ASSERT(record->points.size() == 2);
    STAGE_ASSERT(!record->weaponPeriods.empty());
    auto unit = std::make_shared<LaserEnemy>(record, picture);
    if (picture != nullptr) {
        picture->setScale(1.0f);
    }
    unit->setPosition(UnitPicture::point(*record, 0));
    unit->setRadius(UnitPicture::squareSide(UnitPicture::collisionBox(picture)) / 2.0f);
    unit->enableCollisionCheck(true);
    if (UnitPicture::hasPoint(*record, 1)) {
        unit->setRotation(UnitPicture::pathRotation(*record));
    }
    return unit;
}

void LaserEnemy::initVariables() {
    CUnitBase::initVariables();
    _clock = UnitTimetable::BeamClock();
    _clock.startDelay = _objectInfo != nullptr ? _objectInfo->actionDelay : 0.0f;
    _periodCount = _objectInfo != nullptr ? static_cast<int>(_objectInfo->weaponPeriods.size()) : 0;
    _beamHalfWidth = 0.0f;
    _beamTestBox = engine::Rect();

    engine::Node* root = _csb != nullptr ? _csb->getNode() : nullptr;
    _beamNode = root != nullptr ? root->getChildByName("node_beam") : nullptr;
    _idleOnFireNode = root != nullptr ? root->getChildByName("node_idle_on_fire") : nullptr;
    if (_objectInfo == nullptr || !UnitPicture::hasPoint(*_objectInfo, 1)) {
        return;
    }
    const engine::Rect beamBox = UnitPicture::nodeBox(_csb, "collision_rect_beam");
    _beamHalfWidth = beamBox.size.height / 2.0f;
    const engine::Vec2 a = _objectInfo->points[0];
    const engine::Vec2 b = _objectInfo->points[1];
    const engine::Rect span(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                            std::fabs(b.y - a.y));
    _beamTestBox = UnitGeometry::grow(span, _beamHalfWidth);

    engine::Node* beam = _beamNode != nullptr ? _beamNode->getChildByName("laser_beam") : nullptr;
    STAGE_ASSERT(beam != nullptr);
    if (beam != nullptr && beamBox.size.width > 0.0f) {
        beam->setScaleX(a.distance(b) / beamBox.size.width);
    }
    if (_beamNode != nullptr) {
        _beamNode->setVisible(false);
    }
    if (_idleOnFireNode != nullptr) {
        _idleOnFireNode->setVisible(false);
    }
}

void LaserEnemy::beginAction() {
    _isActionReady = true;
    if (_csb != nullptr) {
        _csb->play("idle", true);
    }
}

void LaserEnemy::setPlayerRadius(float radius) {
    CUnitBase::setPlayerRadius(radius);
    _beamTestBox = UnitGeometry::grow(_beamTestBox, radius);
}

bool LaserEnemy::isBeamOn() const {
    return _beamNode != nullptr && _beamNode->isVisible();
}

void LaserEnemy::update(float dt) {
    if (!_isActionReady) {
        return;
    }
    CUnitBase::update(dt);
    // A laser without its second point has no beam and does nothing.
    if (_objectInfo == nullptr || !UnitPicture::hasPoint(*_objectInfo, 1)) {
        return;
    }
    if (!UnitTimetable::advanceBeam(_clock, _objectInfo->weaponPeriods, dt)) {
        return;
    }
    const bool on = _clock.beamOn;
    if (on && !isBeamOn() && isSfxPlayable() && _objectInfo->resType == kSoundResType) {
        CSoundManager::getInstance()->playEffect("laser_enemy_0.mp3", false, 1.0f);
    }
    if (_beamNode != nullptr) {
        _beamNode->setVisible(on);
    }
    if (_idleOnFireNode != nullptr) {
        _idleOnFireNode->setVisible(on);
    }
}

bool LaserEnemy::checkCollision(const engine::Vec2& p) {
    if (_isCollisionCheckEnabled && isBeamOn() && _beamTestBox.containsPoint(p) && _objectInfo != nullptr &&
        UnitPicture::hasPoint(*_objectInfo, 1)) {
        const float distance =
            __UsefulFunction::getDistanceFromLinetoPoint(_objectInfo->points[0], _objectInfo->points[1], p);
        if (distance <= _beamHalfWidth + _playerRadius) {
            return true;
        }
    }
    return CUnitBase::checkCollision(p);
}
