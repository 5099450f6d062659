/*
 * Steers the player's character across the stage's tiles, one frame at a time. Input setters store
 * a target vector and position; update then runs the spell timers, handles a pending collision, or
 * lets moveOnTile walk or slide the kit's root node. Portals and jumps hand that node to timed
 * actions instead, and a counter of out-of-control causes keeps normal movement off until their
 * callbacks lower it again. While the rewind is active, moveOnTile restores recorded frames in
 * place of new steps. State, tile type and target are shared by all these paths, so the order in
 * which they are set matters.
 */
#include "stage/CPlayerUnit.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/CSoundManager.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleBy.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "progress/TutorialManager.h"
#include "stage/CCharacterManager.h"
#include "stage/InGameObjectInfo.h"
#include "stage/JoystickController.h"
#include "stage/LayerInGame.h"
#include "stage/PlayerKit.h"
#include "stage/PlayerMotion.h"
#include "stage/SpellManager.h"
#include "stage/StageAssert.h"
#include "stage/UnitGeometry.h"
#include "stage/UnitMessage.h"
#include "stage/UnitPicture.h"
#include "ui/Shake.h"

#include <cmath>

namespace {

// Distance at which a mere direction is turned into a target point, far enough that walking does
// not normally arrive there. From (100, 50) the direction (1, 0) gives (10100, 50).
constexpr float kFarAway = 10000.0f;
constexpr int kTutorialAny = -1;

SpellManager* spells() {
    return CEnv::getInstance()->spellManager();
}

CSoundManager* sound() {
    return CSoundManager::getInstance();
}

float joystickAngle(const engine::Vec2& vector) {
    return UnitGeometry::rotationOfDirection(vector.getNormalized());
}

bool isIce(enTileType tile) {
    // A range test, so the ice types must stay next to each other in the enum, with TILE_TYPE_ICE
    // first and TILE_TYPE_ICE_REVERSED last.
    return tile >= TILE_TYPE_ICE && tile <= TILE_TYPE_ICE_REVERSED;
}

} // namespace

CPlayerUnit::CPlayerUnit(std::shared_ptr<InGameObjectInfo> record, PlayerKit* kit)
    : CUnitBase(std::move(record), kit), _playerKit(kit) {
    if (SceneBase* scene = MyApplication::GetCurrentScene()) {
        _layerInGame = dynamic_cast<LayerInGame*>(scene->GetMainLayer());
    }
    CPlayerUnit::initVariables();
    _character = CEnv::getInstance()->characterManager()->getCurrentCharacter();
    if (_character != nullptr) {
        // The character record is not owned by this unit, so the booster factor and the rewind
        // frames left in it are reset here. Otherwise the rewind could restore positions recorded
        // before this unit existed.
        _character->boosterMultiplier = 1.0f;
        _character->rewindRecord = RewindRecord();
    }
    engine::Node* playerNode = kit != nullptr ? kit->getPlayerNode() : nullptr;
    engine::Node* box = playerNode != nullptr ? playerNode->getChildByName("collision_rect") : nullptr;
    STAGE_ASSERT(box != nullptr);
    if (box != nullptr) {
        // Half the box's side, scaled like the player node: a side of 80 at scale 0.5 gives a
        // radius of 20.
        setRadius(playerNode->getScale() * UnitPicture::squareSide(box->getBoundingBox()) / 2.0f);
    }
}

CPlayerUnit::~CPlayerUnit() = default;

void CPlayerUnit::initVariables() {
    _playerState = PLAYER_STATE_IDLE;
    _previousPlayerState = PLAYER_STATE_IDLE;
    _outOfControlCount = 0;
    _rotationOrientation = ROTATION_ORIENTATION_NONE;
    if (_playerKit != nullptr && _playerKit->getRotationNode() != nullptr) {
        _playerKit->getRotationNode()->setRotation(0.0f);
    }
    _direction = engine::Vec2();
    _targetPosition = engine::Vec2();
    _targetRotation = 0.0f;
    _previousTargetRotation = 0.0f;
    _rotationDifference = 0.0f;
    _rotationStep = 0.0f;
    _rotationSmoothedStep = 0.0f;
    _rotationGain = 0.2f;
    _rotationDamping = 0.5f;
    _tileType = TILE_TYPE_FLOOR;
    _isTouchEventReleased = false;
    _needsReaim = false;
}

engine::Vec2 CPlayerUnit::kitPosition() const {
    engine::Node* fakeRoot = _playerKit != nullptr ? _playerKit->getFakeRoot() : nullptr;
    // moveOnTile and the portal and jump actions move the kit's root node and do not write
    // _position, so the node holds the real place. _position serves only when there is no node.
    return fakeRoot != nullptr ? fakeRoot->getPosition() : _position;
}

int CPlayerUnit::spellUseState(enSpellName spell) const {
    return _character != nullptr ? _character->spellUseState[spell] : SPELL_USE_STATE_NONE;
}

float CPlayerUnit::boosterMultiplier() const {
    const bool boosted = spellUseState(SPELL_NAME_BOOSTER) == SPELL_USE_STATE_ACTIVE;
    // The stored factor counts only while the booster is active; in every other state the speed is
    // multiplied by 1.
    return boosted && _character != nullptr ? _character->boosterMultiplier : 1.0f;
}

// Takes a direction from the stick. Ice without input drops it unless forced, as the jump does to
// set its own direction. The target point is placed far along the direction, so the unit keeps
// going until a new vector arrives. A released vector is stored but does not build a new turning
// circle.
void CPlayerUnit::setTargetVector(const engine::Vec2& vector, bool released, bool forced) {
    if (_tileType == TILE_TYPE_ICE_NO_INPUT && !forced) {
        return;
    }
    // Reversed ice mirrors the input here, before the target point is derived, so that vector and
    // point agree: (1, 0) is stored as (-1, 0).
    _targetVector = _tileType == TILE_TYPE_ICE_REVERSED ? -vector : vector;
    _isTouchEventReleased = released;
    _targetPosition = kitPosition() + _targetVector * kFarAway;
    if (!released) {
        calculatePositionVars(_targetPosition, false);
    }
}

// Aims at a point, without the tile rules of setTargetVector. The jump and portal endings pass the
// stored _targetPosition back in, which recomputes the direction from the place the unit has been
// carried to.
void CPlayerUnit::setTargetPosition(const engine::Vec2& position, bool released) {
    _targetPosition = position;
    _isTouchEventReleased = released;
    const engine::Vec2 p = kitPosition();
    // A target equal to the current place has no direction, so the vector becomes zero, which the
    // movement code reads as no steering.
    _targetVector = position == p ? engine::Vec2() : (position - p).getNormalized();
    if (!released) {
        calculatePositionVars(position, false);
    }
}

void CPlayerUnit::calculatePositionVars(const engine::Vec2& target, bool forced) {
    // Only a sliding unit turns on a circle, so _playerState must already be PLAYER_STATE_SLIDING
    // when a new target is set. Callers that change both set the state first.
    if (_playerState != PLAYER_STATE_SLIDING && !forced) {
        return;
    }
    const PlayerMotion::TurningCircle circle =
        PlayerMotion::turningCircle(kitPosition(), _direction, target, _currentSpeedWeight);
    _rotationOrientation = circle.orientation;
    _rotationCircleCenter = circle.center;
    _angularStepFactor = circle.angularStepFactor;
}

void CPlayerUnit::update(float dt) {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    engine::Node* fakeRoot = _playerKit != nullptr ? _playerKit->getFakeRoot() : nullptr;
    if (fakeRoot == nullptr || _character == nullptr || status == nullptr) {
        return;
    }
    // After a hit or a clear nothing below runs any more: no movement, no spell timers and no
    // further collision.
    if (_playerState == PLAYER_STATE_HIT || _playerState == PLAYER_STATE_CLEAR || status->_playState == 2) {
        showDirectionLaser(false);
        return;
    }
    engine::Vec2 p = fakeRoot->getPosition();
    if (isJoystickHeld() && _playerKit->getMovingDirection() != nullptr) {
        _playerKit->getMovingDirection()->setRotation(joystickAngle(joystickVector()));
    }
    updateSpellTimers(dt);
    checkSpellUse();
    // A collision takes the whole frame. The unit does not also step, which would move it off the
    // place where the portal or jump action starts.
    if (_collidedObject != nullptr) {
        procCollision();
        return;
    }
    const bool rewinding = spellUseState(SPELL_NAME_REWIND) == SPELL_USE_STATE_ACTIVE;
    // The rewind raises the counter itself, so it needs its own exception here or its frames would
    // never be restored. During a jump the actions move the node and only the facing is updated;
    // during a portal neither happens.
    if (_outOfControlCount == 0 || rewinding) {
        moveOnTile(p, dt, rewinding);
    } else if (_isJumping) {
        _direction = _targetVector;
        _targetRotation = UnitGeometry::rotationOfDirection(_direction);
        updateFacing(true);
    }
}

// Counts the running spells down and shows what is left in percent: 2.5 of 5 seconds gives 50. A
// slot at zero or below is skipped, so a spell that has run out is reported to the spell manager
// once, on the frame its time crosses zero.
void CPlayerUnit::updateSpellTimers(float dt) {
    for (int i = 0; i < SpellManager::SPELL_SLOT_COUNT; ++i) {
        if (_spellRemainedTime[i] <= 0.0f) {
            continue;
        }
        _spellRemainedTime[i] -= dt;
        const float total = _spellTotalTime[i];
        _playerKit->setSpellGagePercentage(i, total > 0.0f ? _spellRemainedTime[i] / total * 100.0f : 0.0f);
        if (_previousSpellRemainedTime[i] > 0.0f && _spellRemainedTime[i] <= 0.0f) {
            spells()->unuseSpell(spells()->getSpellName(i));
        }
        _previousSpellRemainedTime[i] = _spellRemainedTime[i];
    }
}

void CPlayerUnit::startTimedSpell(enSpellName spell) {
    _character->spellUseState[spell] = SPELL_USE_STATE_ACTIVE;
    setSpellEffect(spell, true);
    const int slot = spells()->getSpellIndex(spell);
    if (slot < 0) {
        return;
    }
    _spellTotalTime[slot] = spells()->getSpellLastingTime(spell);
    _spellRemainedTime[slot] = _spellTotalTime[slot];
    // The value -1 marks a fresh timer with no earlier frame, so a previous run of the same slot
    // cannot count as the time before expiry.
    _previousSpellRemainedTime[slot] = -1.0f;
    _playerKit->setSpellGagePercentage(slot, 100.0f);
}

// Carries out the state changes that others ask for through spellUseState. A requested spell
// becomes active and shows its effect; an ended freeze, booster or rewind goes back to none and
// loses its effect. Because each request or end is replaced at once, its one-time work is not
// repeated on the next frame.
void CPlayerUnit::checkSpellUse() {
    int* use = _character->spellUseState;
    if (use[SPELL_NAME_FREEZE] == SPELL_USE_STATE_REQUESTED) {
        use[SPELL_NAME_FREEZE] = SPELL_USE_STATE_ACTIVE;
        setSpellEffect(SPELL_NAME_FREEZE, true);
    } else if (use[SPELL_NAME_FREEZE] == SPELL_USE_STATE_ENDED) {
        // The end of the freeze takes its effect away like that of the other spells.
        use[SPELL_NAME_FREEZE] = SPELL_USE_STATE_NONE;
        setSpellEffect(SPELL_NAME_FREEZE, false);
    }
    if (use[SPELL_NAME_BOOSTER] == SPELL_USE_STATE_ENDED) {
        use[SPELL_NAME_BOOSTER] = SPELL_USE_STATE_NONE;
        setSpellEffect(SPELL_NAME_BOOSTER, false);
        if (_playerState == PLAYER_STATE_SLIDING) {
            // Makes slide run one turn step with the stored circle even if no turn is pending, now
            // with the booster's factor gone.
            _needsReaim = true;
        }
    } else if (use[SPELL_NAME_BOOSTER] == SPELL_USE_STATE_REQUESTED) {
        startTimedSpell(SPELL_NAME_BOOSTER);
    }
    if (use[SPELL_NAME_NIGHTMARE] == SPELL_USE_STATE_REQUESTED) {
        startTimedSpell(SPELL_NAME_NIGHTMARE);
    }
    engine::Node* rotationNode = _playerKit->getRotationNode();
    if (use[SPELL_NAME_REWIND] == SPELL_USE_STATE_ENDED) {
        use[SPELL_NAME_REWIND] = SPELL_USE_STATE_NONE;
        setSpellEffect(SPELL_NAME_REWIND, false);
        // The remaining frames are dropped, so a later rewind replays only what is recorded from
        // here on.
        _character->rewindRecord = RewindRecord();
        invincibleActionIsEnded();
        if (rotationNode != nullptr) {
            rotationNode->setOpacity(255);
        }
    } else if (use[SPELL_NAME_REWIND] == SPELL_USE_STATE_REQUESTED) {
        use[SPELL_NAME_REWIND] = SPELL_USE_STATE_ACTIVE;
        setSpellEffect(SPELL_NAME_REWIND, true);
        // Paired with the decrement in invincibleActionIsEnded, called when the rewind ends. A
        // path that skipped either one would leave the unit uncontrollable or the count negative.
        ++_outOfControlCount;
        if (rotationNode != nullptr) {
            rotationNode->setOpacity(128);
        }
    }
    if (use[SPELL_NAME_FREEZE] == SPELL_USE_STATE_ACTIVE) {
        showDirectionLaser(isJoystickHeld());
        if (!_isJoystickIgnored && _tileType != TILE_TYPE_ICE_NO_INPUT) {
            // Aiming at its own place gives a zero vector: a walking unit turns idle, while a
            // sliding one coasts on along _direction. It is repeated every frame, so stick input
            // set in between has no lasting effect. While the joystick is ignored, or on ice
            // without input, the motion is left alone.
            setTargetPosition(kitPosition(), true);
            _rotationOrientation = ROTATION_ORIENTATION_NONE;
        }
    }
}

void CPlayerUnit::procCollision() {
    switch (_collidedObject->type) {
    case OBJECT_TYPE_CLEAR_POINT:
        // During a tutorial the clear point has no effect; the object is still dropped below, so
        // it has to be set again to count later.
        if (!TutorialManager::getInstance()->IsTutorialInProcessing(kTutorialAny)) {
            _playerState = PLAYER_STATE_CLEAR;
        }
        break;
    case OBJECT_TYPE_FIXED_PORTAL:
        _playerState = PLAYER_STATE_ACTION;
        // Lowered again in invincibleActionIsEnded once the portal sequence is over. The jump
        // below has its own counterpart in jumpActionIsEnded.
        ++_outOfControlCount;
        doPortalAction(_collidedObject);
        break;
    case OBJECT_TYPE_JUMP_POINT:
        _playerState = PLAYER_STATE_ACTION;
        ++_outOfControlCount;
        doJumpAction(_collidedObject);
        break;
    case OBJECT_TYPE_PATROL_ENEMY:
    case OBJECT_TYPE_MOVING_ENEMY:
    case OBJECT_TYPE_FIXED_ENEMY:
    case OBJECT_TYPE_WEAPON_ENEMY:
    case OBJECT_TYPE_LASER_ENEMY:
        _playerState = PLAYER_STATE_HIT;
        break;
    default:
        break;
    }
    // Each collision is handled once. A reference left here would start the same portal or jump
    // again on the next frame that update reaches this point.
    _collidedObject.reset();
}

void CPlayerUnit::becomeIdle() {
    _playerState = PLAYER_STATE_IDLE;
    _targetVector = engine::Vec2();
    _currentSpeedWeight = 0.0f;
}

void CPlayerUnit::walk(engine::Vec2& p, float dt, float zoom) {
    // Coming off ice with the stick held, the unit walks on toward its stored target. Changing the
    // previous state also keeps the next test from stopping it; with the stick released, that test
    // makes it idle.
    if (_previousPlayerState == PLAYER_STATE_SLIDING && !_isTouchEventReleased) {
        _previousPlayerState = PLAYER_STATE_WALKING;
        setTargetPosition(_targetPosition, false);
    }
    if (p == _targetPosition || _previousPlayerState == PLAYER_STATE_SLIDING ||
        _previousPlayerState == PLAYER_STATE_ACTION) {
        becomeIdle();
        return;
    }
    if (!_targetVector.isZero()) {
        _currentSpeedWeight = CUnitBase::_speedWeightOnWalk;
        _direction = _targetVector;
    }
    p = PlayerMotion::straightStep(p, _direction, _currentSpeedWeight, dt, _character->walkFactor,
                                   boosterMultiplier(), zoom);
    if (spellUseState(SPELL_NAME_FREEZE) != SPELL_USE_STATE_ACTIVE) {
        _targetRotation = UnitGeometry::rotationOfDirection(_direction);
    }
    // Without a target vector the unit makes at most this one last step along its old direction
    // and then stands.
    if (_targetVector.isZero()) {
        becomeIdle();
    }
}

// Moves the unit over ice. While a turn is pending it follows the turning circle, and once the
// circle reaches the target direction the rest of the frame goes on straight. Without a target
// vector it keeps its last direction, so letting go of the stick does not stop it.
void CPlayerUnit::slide(engine::Vec2& p, float dt, float zoom) {
    const bool frozen = spellUseState(SPELL_NAME_FREEZE) == SPELL_USE_STATE_ACTIVE;
    if (_previousPlayerState != PLAYER_STATE_SLIDING) {
        // On the first frame on ice any older circle is invalid, since it was built from another
        // place and direction. The unit takes the target direction at once and turns on circles
        // only from the next input.
        _rotationOrientation = ROTATION_ORIENTATION_NONE;
    }
    const bool turnDue =
        (_rotationOrientation != ROTATION_ORIENTATION_NONE && _previousPlayerState == PLAYER_STATE_SLIDING) ||
        _needsReaim;
    if (turnDue) {
        _needsReaim = false;
        const PlayerMotion::TurningCircle circle{_rotationOrientation, _rotationCircleCenter,
                                                 _angularStepFactor};
        const float speed =
            PlayerMotion::turnAngularSpeed(_character->slideFactor, _tileType, boosterMultiplier());
        const PlayerMotion::TurnStep step =
            PlayerMotion::turnStep(p, _direction, _targetVector, circle, speed, zoom, dt);
        if (!step.reachedTarget) {
            p = step.position;
            _direction = step.direction;
            // Under the freeze the path may still bend, but the picture keeps its angle.
            if (!frozen) {
                _targetRotation = UnitGeometry::rotationOfDirection(_direction);
            }
            return;
        }
        _rotationOrientation = ROTATION_ORIENTATION_NONE;
    }
    _currentSpeedWeight = PlayerMotion::slideSpeed(_tileType);
    if (!_targetVector.isZero()) {
        _direction = _targetVector;
    }
    p = PlayerMotion::straightStep(p, _direction, _currentSpeedWeight, dt, _character->slideFactor,
                                   boosterMultiplier(), zoom);
    if (!frozen) {
        _targetRotation = UnitGeometry::rotationOfDirection(_direction);
    }
}

// Runs one frame of movement. The state follows from the tile, walk or slide changes the local
// copy of the position, and only then is the node moved. While rewinding that copy is thrown away
// and the recorded frame sets position, state and target instead.
void CPlayerUnit::moveOnTile(engine::Vec2 p, float dt, bool rewinding) {
    const float zoom = CEnv::getInstance()->getGameStatus()->_zoomScale;
    const enPlayerState stateBefore = _playerState;
    _previousPlayerState = _playerState;
    _playerState = PlayerMotion::stateFromTile(_tileType, _playerState);
    if (_tileType == TILE_TYPE_NONE && _playerState != PLAYER_STATE_WALKING &&
        _playerState != PLAYER_STATE_SLIDING) {
        // Crust keeps the motion the fox brings onto it. Standing on it, or just out of a portal or a
        // jump, the fox brings none, and would never move again: a held stick walks it on as on snow.
        const bool pushed = !_targetVector.isZero() && !_isTouchEventReleased;
        _playerState = pushed ? PLAYER_STATE_WALKING : PLAYER_STATE_IDLE;
        if (pushed) {
            // walk stops a unit whose previous state is sliding or action, so without this a unit
            // just out of a portal or jump would go idle again at once.
            _previousPlayerState = PLAYER_STATE_IDLE;
        }
    }
    if (_playerState == PLAYER_STATE_WALKING) {
        walk(p, dt, zoom);
    } else if (_playerState == PLAYER_STATE_SLIDING) {
        slide(p, dt, zoom);
    }
    if (rewinding) {
        restoreRewindFrame();
    } else if (spellUseState(SPELL_NAME_REWIND) == SPELL_USE_STATE_NONE) {
        _playerKit->getFakeRoot()->setPosition(p);
        updateFacing(false);
        // Frames on deadly ground are not recorded, so the rewind does not bring the unit back
        // onto them.
        if (_tileType != TILE_TYPE_DEADLY) {
            recordRewindFrame(p);
        }
    }
    // Compared after a possible restore, so a rewound change of state switches the animation too.
    // An unchanged state leaves the running animation alone.
    if (_playerState != stateBefore) {
        playNextCsbAnimation(_previousPlayerState, _playerState);
    }
}

void CPlayerUnit::recordRewindFrame(const engine::Vec2& position) {
    RewindRecord& record = _character->rewindRecord;
    RewindRecordEntry& entry = record.entries[record.index];
    entry.isValid = 1;
    entry.positionX = position.x;
    entry.positionY = position.y;
    entry.state = _playerState;
    entry.previousState = _previousPlayerState;
    entry.targetVectorX = _targetVector.x;
    entry.targetVectorY = _targetVector.y;
    entry.targetPositionX = _targetPosition.x;
    entry.targetPositionY = _targetPosition.y;
    // The index names the next slot to write. It wraps to 0 after the last one, so the newest
    // frames overwrite the oldest.
    record.index = (record.index + 1) % RewindRecord::ENTRY_COUNT;
}

// Plays the ring backward, one entry per frame. The index is stepped back before reading because
// it stands one past the newest entry; from 0 it goes to ENTRY_COUNT - 1.
bool CPlayerUnit::restoreRewindFrame() {
    RewindRecord& record = _character->rewindRecord;
    record.index = record.index - 1 < 0 ? RewindRecord::ENTRY_COUNT - 1 : record.index - 1;
    RewindRecordEntry& entry = record.entries[record.index];
    if (entry.isValid == 0) {
        // Past the oldest recorded frame the player stays where it is.
        return false;
    }
    // A used entry is cleared, so playback stops after one pass through the ring and does not go
    // round again.
    entry.isValid = 0;
    _playerKit->getFakeRoot()->setPosition(entry.positionX, entry.positionY);
    _playerState = static_cast<enPlayerState>(entry.state);
    _previousPlayerState = static_cast<enPlayerState>(entry.previousState);
    _targetVector = engine::Vec2(entry.targetVectorX, entry.targetVectorY);
    _targetPosition = engine::Vec2(entry.targetPositionX, entry.targetPositionY);
    return true;
}

void CPlayerUnit::updateFacing(bool forced) {
    engine::Node* node = _playerKit->getRotationNode();
    if (node == nullptr) {
        return;
    }
    // Under the freeze the picture may still turn on floor, where the stick only aims. On every
    // other tile it is held, unless forced as in a jump.
    if (!forced && spellUseState(SPELL_NAME_FREEZE) != SPELL_USE_STATE_NONE && _tileType != TILE_TYPE_FLOOR) {
        return;
    }
    node->setRotation(UnitGeometry::turnShortWay(node->getRotation(), _targetRotation, _rotationStep,
                                                 _rotationSmoothedStep));
}

// Picks the animation for a change of state. Callers pass -1 as the old state when it should not
// matter; an idle unit then plays "stop" and does not freeze a running pose. While jumping, "jump"
// wins over every state.
void CPlayerUnit::playNextCsbAnimation(int from, int to) {
    CsbPlayer* picture = _playerKit != nullptr ? _playerKit->getCharacterCsb() : nullptr;
    if (picture == nullptr || picture->getActionTimeline() == nullptr) {
        return;
    }
    engine::ActionTimeline* timeline = picture->getActionTimeline();
    const auto loopOrResume = [&](const char* name) {
        // Resuming a loop that was only paused continues it at the same frame; playing it again
        // would restart it with a visible jump.
        if (picture->getLastPlayedAniName() == name) {
            timeline->resume();
        } else {
            picture->play(name, true);
        }
    };
    if (_isJumping) {
        loopOrResume("jump");
        return;
    }
    switch (to) {
    case PLAYER_STATE_IDLE:
        if (from == PLAYER_STATE_WALKING) {
            timeline->pause();
        } else if (from == PLAYER_STATE_SLIDING) {
            // Sliding shows "stop", so "run" is started and paused at once to leave the unit in
            // the same kind of pose as after walking.
            picture->play("run", true);
            timeline->pause();
        } else {
            picture->play("stop", false);
        }
        break;
    case PLAYER_STATE_WALKING:
        loopOrResume("run");
        break;
    case PLAYER_STATE_SLIDING:
        picture->play("stop", false);
        break;
    case PLAYER_STATE_ACTION:
    case PLAYER_STATE_HIT:
    case PLAYER_STATE_CLEAR:
        timeline->pause();
        break;
    default:
        STAGE_ASSERT(false);
        break;
    }
}

enPlayerState CPlayerUnit::stateFromTile(enTileType tile) const {
    return PlayerMotion::stateFromTile(tile, _playerState);
}

// Draws the unit into the portal while fading it out, waits, moves it to the exit unseen and fades
// it in. The whole takes 1 second as a rule (0.5 + 0.3 + 0.2), 2 seconds in the tutorial and 4 for
// the spell. The callbacks hold this as a plain pointer, so the unit must live until the sequence
// ends.
void CPlayerUnit::doPortalAction(std::shared_ptr<InGameObjectInfo> record) {
    engine::Node* fakeRoot = _playerKit->getFakeRoot();
    const engine::Vec2 portal = UnitPicture::point(*record, 0);
    const engine::Vec2 exit = UnitPicture::point(*record, 1);
    const int type = record->resType;
    float move = 0.5f;
    float wait = 0.3f;
    float fadeIn = 0.2f;
    if (type == PORTAL_TYPE_TUTORIAL) {
        move = 1.0f, wait = 0.9f, fadeIn = 0.1f;
    } else if (type == PORTAL_TYPE_SPELL) {
        move = 1.0f, wait = 2.0f, fadeIn = 1.0f;
    }
    if (type != PORTAL_TYPE_TUTORIAL) {
        sound()->playEffect("player_portal_begin.mp3", false, 1.0f);
    }
    // The opacity actions run on the root node; without cascading its child nodes would not fade
    // with it.
    fakeRoot->setCascadeOpacityEnabled(true);
    fakeRoot->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveTo::create(move, portal), engine::FadeOut::create(move)),
        engine::DelayTime::create(wait),
        engine::CallFunc::create([this, type] { beforePortalActionIsEnded(type); }),
        engine::CallFunc::create([fakeRoot, exit] { fakeRoot->setPosition(exit); }),
        engine::FadeIn::create(fadeIn),
        engine::CallFunc::create([this, type] { portalActionIsEnded(type); })));
}

void CPlayerUnit::beforePortalActionIsEnded(int resType) {
    if (resType != PORTAL_TYPE_TUTORIAL) {
        sound()->playEffect("player_portal_end.mp3", false, 1.0f);
    }
}

void CPlayerUnit::portalActionIsEnded(int resType) {
    if (resType == PORTAL_TYPE_SPELL || resType == PORTAL_TYPE_TUTORIAL) {
        auto message = UnitMessage::make("portal_action_end");
        message->m_Args.Append(Util::Variant(resType));
        UnitMessage::send(message);
    }
    invincibleActionIsEnded();
}

// Carries the unit by the offset between the record's two points, starting from where it stands
// and not from the pad. With points (100, 100) and (100, 400) and a start at (110, 95) it lands at
// (110, 395). The scale doubles on the way up and halves on the way down, which restores its size.
void CPlayerUnit::doJumpAction(std::shared_ptr<InGameObjectInfo> record) {
    engine::Node* fakeRoot = _playerKit->getFakeRoot();
    const engine::Vec2 a = UnitPicture::point(*record, 0);
    const engine::Vec2 b = UnitPicture::point(*record, 1);
    const engine::Vec2 start = kitPosition();
    const engine::Vec2 landing = start + (b - a);
    const engine::Vec2 middle = start + (b - a) / 2.0f;
    auto* rise = engine::EaseOut::create(
        engine::Spawn::create(engine::MoveTo::create(0.75f, middle), engine::ScaleBy::create(0.75f, 2.0f)),
        1.0f);
    auto* fall = engine::EaseIn::create(
        engine::Spawn::create(
            engine::MoveTo::create(0.75f, landing), engine::ScaleBy::create(0.75f, 0.5f),
            engine::Sequence::create(engine::DelayTime::create(0.55f),
                                     engine::CallFunc::create([this] { beforeJumpActionIsEnded(); }))),
        1.0f);
    // The joystick is given back only after jumpActionIsEnded, since steering on ice needs the
    // landing state to be set already.
    fakeRoot->runAction(engine::Sequence::create(
        rise, fall, engine::CallFunc::create([this] { jumpActionIsEnded(); }),
        engine::DelayTime::create(0.001f), engine::CallFunc::create([this] { setJoystickIgnored(false); })));
    // Forced, so that the jump sets its direction even when it starts on ice without input. It
    // also marks the touch as held, so the unit moves on after landing unless a release is
    // reported meanwhile.
    setTargetVector((b - a).getNormalized(), false, true);
    _isJumping = true;
    playNextCsbAnimation(-1, _playerState);
    setJoystickIgnored(true);
    sound()->playEffect("player_jump_begin.mp3", false, 1.0f);
}

void CPlayerUnit::beforeJumpActionIsEnded() {
    sound()->playEffect("player_jump_end.mp3", false, 1.0f);
}

// Chooses the state for the tile landed on. Deadly ground or a released stick leaves the unit
// idle; otherwise it walks or slides on as the tile says.
void CPlayerUnit::jumpActionIsEnded() {
    _isJumping = false;
    --_outOfControlCount;
    if (_tileType == TILE_TYPE_DEADLY || _isTouchEventReleased) {
        becomeIdle();
    } else {
        _playerState = stateFromTile(_tileType);
        if (_tileType != TILE_TYPE_FLOOR && _tileType != TILE_TYPE_ICE_NO_INPUT) {
            setTargetPosition(_targetPosition, false);
            // Re-aiming may have built a turning circle; dropping it makes the unit slide straight
            // on from the landing point.
            _rotationOrientation = ROTATION_ORIENTATION_NONE;
        }
    }
    playNextCsbAnimation(-1, _playerState);
}

// Common end of the portal and the rewind. Off the floor the unit goes on as the tile and the
// stored target say. On floor it obeys the stick as it is now, because the stored target may date
// from before the ride.
void CPlayerUnit::invincibleActionIsEnded() {
    --_outOfControlCount;
    const bool frozen = spellUseState(SPELL_NAME_FREEZE) == SPELL_USE_STATE_ACTIVE;
    if (_tileType != TILE_TYPE_DEADLY && _tileType != TILE_TYPE_FLOOR) {
        if (_isTouchEventReleased) {
            becomeIdle();
        } else {
            _playerState = stateFromTile(_tileType);
            setTargetPosition(_targetPosition, false);
        }
    } else {
        becomeIdle();
        if (_tileType == TILE_TYPE_FLOOR) {
            if (!isJoystickHeld()) {
                // Passing walking as the old state pauses the animation where it is, without
                // playing "stop".
                playNextCsbAnimation(PLAYER_STATE_WALKING, _playerState);
                return;
            }
            if (_isJoystickIgnored) {
                if (!frozen) {
                    // Kept for later: setJoystickIgnored(false) steers by this vector when control
                    // returns.
                    _lastJoystickVector = joystickVector();
                }
            } else if (frozen) {
                // A frozen unit turns toward the stick but stays idle.
                _targetRotation = joystickAngle(joystickVector());
            } else {
                _playerState = PLAYER_STATE_WALKING;
                setTargetVector(joystickVector(), false, false);
            }
        }
    }
    playNextCsbAnimation(-1, _playerState);
}

// Ignoring the stick remembers where it points; ending this applies the remembered vector, which
// setLastJoystickVector may have changed in the meantime.
void CPlayerUnit::setJoystickIgnored(bool ignored) {
    _isJoystickIgnored = ignored;
    if (ignored) {
        _lastJoystickVector = joystickVector();
        return;
    }
    if (_isTouchEventReleased) {
        return;
    }
    // On ice a zero vector would replace the target of a running slide, so it is not applied.
    // Elsewhere it is, and brings a walking unit to a stop.
    if (isIce(_tileType) && _lastJoystickVector.isZero()) {
        return;
    }
    setTargetVector(_lastJoystickVector, false, false);
}

bool CPlayerUnit::isJoystickHeld() const {
    const std::shared_ptr<JoystickController> stick =
        _layerInGame != nullptr ? _layerInGame->getJoystickController() : nullptr;
    // A touch id of -1 means that no finger holds the stick.
    return stick != nullptr ? stick->getTouchId() != -1 : !_isTouchEventReleased;
}

engine::Vec2 CPlayerUnit::joystickVector() const {
    const std::shared_ptr<JoystickController> stick =
        _layerInGame != nullptr ? _layerInGame->getJoystickController() : nullptr;
    if (stick == nullptr) {
        return _lastJoystickVector;
    }
    return stick->getTouchId() != -1 ? stick->getUnitVector() : engine::Vec2();
}

void CPlayerUnit::showDirectionLaser(bool show) {
    if (engine::Node* laser = _playerKit != nullptr ? _playerKit->getMovingDirection() : nullptr) {
        laser->setVisible(show);
    }
}

void CPlayerUnit::setDirectionLaserScaleX(float scaleX) {
    if (engine::Node* laser = _playerKit != nullptr ? _playerKit->getMovingDirection() : nullptr) {
        laser->setScaleX(scaleX);
    }
}

void CPlayerUnit::setSpellEffect(enSpellName spell, bool on) {
    const int slot = spells()->getSpellIndex(spell);
    // A spell without a slot has no effect node or gauge to switch, so its state changes without
    // any display.
    if (slot < 0 || _playerKit == nullptr) {
        return;
    }
    _playerKit->setSpellEffectVisible(slot, on);
    _playerKit->setSpellGageVisible(slot, on);
    if (on) {
        _playerKit->setSpellGagePercentage(slot, 100.0f);
    }
}

// Shakes and fades the unit out together. The returned 0.8 seconds is the length of the shake; the
// fade takes 0.9.
float CPlayerUnit::playDeathAction() {
    engine::Node* fakeRoot = _playerKit->getFakeRoot();
    fakeRoot->setCascadeOpacityEnabled(true);
    fakeRoot->runAction(
        engine::EaseIn::create(Shake::actionWithDuration(0.8f, fakeRoot->getPosition(), 4.0f), 4.0f));
    fakeRoot->runAction(engine::FadeOut::create(0.9f));
    sound()->playEffect("player_death.mp3", false, 1.0f);
    return 0.8f;
}

void CPlayerUnit::showGameClearAction() {
    if (CsbPlayer* picture = _playerKit->getCharacterCsb()) {
        picture->play("jump", true);
    }
    _playerKit->getFakeRoot()->runAction(
        engine::Sequence::create(engine::EaseOut::create(engine::ScaleBy::create(0.5f, 2.0f), 1.0f),
                                 engine::EaseIn::create(engine::ScaleBy::create(0.5f, 0.5f), 1.0f)));
}

void CPlayerUnit::willPauseGame() {
    // Pausing the node halts the portal or jump sequence running on it, and with it the callbacks
    // that lower the out-of-control count. willResumeGame must follow for the unit to regain
    // control.
    _playerKit->getFakeRoot()->pause();
}

void CPlayerUnit::willResumeGame() {
    _playerKit->getFakeRoot()->resume();
}

void CPlayerUnit::setRotationFromVector(const engine::Vec2& vector) {
    _targetRotation = UnitGeometry::rotationOfDirection(vector);
}

void CPlayerUnit::setInvincible(bool invincible) {
    // A count and not a flag, shared with portal, jump and rewind, so each call with true needs
    // exactly one with false.
    _outOfControlCount += invincible ? 1 : -1;
}

void CPlayerUnit::timeRewinderActionIsEnded() {
    invincibleActionIsEnded();
}

void CPlayerUnit::spellLastingTimeIsOver_wingOfAngel() {
    spells()->unuseSpell(SPELL_NAME_BOOSTER);
}

void CPlayerUnit::spellLastingTimeIsOver_nightmare() {
    spells()->unuseSpell(SPELL_NAME_NIGHTMARE);
}
