/*
 * Drives a beam between two map points from a clock of alternating periods. initVariables resets
 * the clock, finds the picture's nodes and stretches the beam and aiming line to the distance
 * between the points. Each update advances the clock, redraws the charge and, on a switch, shows
 * or hides the beam. The beam node's visibility is also what the collision test reads, so picture
 * and danger change together.
 */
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
// The emitter charges for the last part of each rest before a burn: at most this long, and never more
// than this share of the rest, so that a short rest still shows the emitter asleep for a while.
constexpr float kChargeSeconds = 0.8f;
constexpr float kChargeShareOfRest = 0.5f;
// The aiming line's and the mouth glow's look from the first moment of the charge to the burn.
constexpr float kLineOpacityFrom = 40.0f;
constexpr float kLineOpacityTo = 220.0f;
constexpr float kGlowScaleFrom = 0.15f;
constexpr float kGlowScaleTo = 0.7f;
constexpr float kGlowOpacityFrom = 90.0f;
constexpr float kGlowOpacityTo = 255.0f;

void setOpacity(engine::Node* node, float opacity) {
    // The clamp comes before the cast because converting an out-of-range float to an 8-bit integer
    // is undefined.
    node->setOpacity(static_cast<uint8_t>(std::clamp(opacity, 0.0f, 255.0f)));
}
} // namespace

LaserEnemy::LaserEnemy(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture)
    : CUnitBase(std::move(record), picture) {
    _radiusRatio = 1.0f;
    // While the base constructor runs, a virtual call cannot reach this class, so its own set-up
    // has to be called here.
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
    _chargeLineNode = root != nullptr ? root->getChildByName("node_charge_line") : nullptr;
    _chargeGlowNode = root != nullptr ? root->getChildByName("node_charge") : nullptr;
    for (engine::Node* node : {_chargeLineNode, _chargeGlowNode}) {
        if (node != nullptr) {
            node->setVisible(false);
        }
    }
    if (_objectInfo == nullptr || !UnitPicture::hasPoint(*_objectInfo, 1)) {
        return;
    }
    const engine::Rect beamBox = UnitPicture::nodeBox(_csb, "collision_rect_beam");
    _beamHalfWidth = beamBox.size.height / 2.0f;
    const engine::Vec2 a = _objectInfo->points[0];
    const engine::Vec2 b = _objectInfo->points[1];
    // Points (300, 100) and (100, 100) give an origin of (100, 100), width 200 and height 0;
    // growing the span by the half-width gives such a flat box an area to hit.
    const engine::Rect span(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                            std::fabs(b.y - a.y));
    _beamTestBox = UnitGeometry::grow(span, _beamHalfWidth);

    engine::Node* beam = _beamNode != nullptr ? _beamNode->getChildByName("laser_beam") : nullptr;
    STAGE_ASSERT(beam != nullptr);
    if (beam != nullptr && beamBox.size.width > 0.0f) {
        // A beam drawn 150 wide between points 600 apart gets scale 4.
        beam->setScaleX(a.distance(b) / beamBox.size.width);
    }
    // The aiming line follows the beam's whole length.
    engine::Node* aim = _chargeLineNode != nullptr ? _chargeLineNode->getChildByName("laser_aim") : nullptr;
    if (aim != nullptr && beamBox.size.width > 0.0f) {
        aim->setScaleX(a.distance(b) / beamBox.size.width);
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
    // The box grows from its present size, so each call adds another radius; call this once after
    // initVariables.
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
    const bool switched = UnitTimetable::advanceBeam(_clock, _objectInfo->weaponPeriods, dt);
    // Runs on each frame, before the return below, because the charge brightens between switches.
    showCharge();
    if (!switched) {
        return;
    }
    const bool on = _clock.beamOn;
    // isBeamOn still shows the state before this switch, so the sound plays as the beam comes on,
    // not when one burn follows another.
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

float LaserEnemy::chargeLevel() const {
    const std::vector<float>& periods = _objectInfo->weaponPeriods;
    if (_clock.beamOn || periods.empty()) {
        return 0.0f;
    }
    // Before the first burn the start delay is the rest; after a burn it is the period just begun.
    float left = _clock.timeToNextSwitch;
    // Adding the count before the modulo keeps the index from going negative: with 2 periods,
    // index 0 gives (0 + 2 - 1) % 2 = 1, the last one.
    float rest = periods[(_clock.periodIndex + _periodCount - 1) % _periodCount];
    if (_clock.startDelay > 0.0f) {
        left = _clock.startDelay;
        rest = _objectInfo->actionDelay;
    }
    // A rest of 1 second charges for 0.5, so 0.25 seconds before the burn the level is 0.5. A rest
    // of 3 seconds charges for 0.8, and 0.2 seconds before the burn the level is 0.75.
    const float charge = std::min(kChargeSeconds, rest * kChargeShareOfRest);
    if (charge <= 0.0f || left > charge) {
        return 0.0f;
    }
    return std::clamp(1.0f - left / charge, 0.0f, 1.0f);
}

void LaserEnemy::showCharge() {
    const float level = chargeLevel();
    const bool charging = level > 0.0f;
    if (_chargeLineNode != nullptr) {
        _chargeLineNode->setVisible(charging);
        // At level 0.5 the line's opacity is 40 + 180 * 0.5 = 130.
        setOpacity(_chargeLineNode, kLineOpacityFrom + (kLineOpacityTo - kLineOpacityFrom) * level);
    }
    if (_chargeGlowNode != nullptr) {
        _chargeGlowNode->setVisible(charging);
        _chargeGlowNode->setScale(kGlowScaleFrom + (kGlowScaleTo - kGlowScaleFrom) * level);
        setOpacity(_chargeGlowNode, kGlowOpacityFrom + (kGlowOpacityTo - kGlowOpacityFrom) * level);
    }
}

bool LaserEnemy::checkCollision(const engine::Vec2& p) {
    // The box is a cheap first test. A slanted beam's box is much larger than the beam, so the
    // distance to the line decides: half-width 10 and player radius 20 kill up to 30 away.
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
