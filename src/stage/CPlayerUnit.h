#pragma once

#include "engine/base/Vec2.h"
#include "stage/CUnitBase.h"
#include "stage/StageTypes.h"

#include <memory>

class LayerInGame;
class PlayerKit;
struct currentCharacterRecord;

// The character the player steers: it walks on floor in the joystick's direction, slides on ice and
// turns there only on a circle of fixed radius, dies on deadly ground and on enemies, is carried by
// portals and jump pads, shows and times the spells, and records its recent frames so that the rewind
// spell can play them backward. Its picture is the player kit; all movement runs on the kit's
// "fake_root".
class CPlayerUnit : public CUnitBase {
public:
    // Sliding and fast-ice speeds in pixels per second, and the turning radius on ice.
    static inline float _speedWeightOnSlide = 1.4f * CUnitBase::_speedWeightOnWalk;
    static inline float _speedWeightOnSlideFast = 2.0f * CUnitBase::_speedWeightOnWalk;
    static inline float _radiusOfRotationCircle = 30.0f;

    CPlayerUnit(std::shared_ptr<InGameObjectInfo> record, PlayerKit* kit);
    virtual ~CPlayerUnit();

    void initVariables() override;
    void update(float dt) override;
    void willPauseGame() override;
    void willResumeGame() override;

    void setTargetVector(const engine::Vec2& vector, bool released, bool forced);
    void setTargetPosition(const engine::Vec2& position, bool released);
    void setTargetRotation(float degrees) { _targetRotation = degrees; }
    void setRotationOrientation(enRotationOrientation orientation) { _rotationOrientation = orientation; }
    void setRotationOrientation(int orientation) {
        _rotationOrientation = static_cast<enRotationOrientation>(orientation);
    }
    void setTouchEventReleased(bool released) { _isTouchEventReleased = released; }
    void setLastJoystickVector(const engine::Vec2& vector) { _lastJoystickVector = vector; }
    void setTileType(enTileType type) { _tileType = type; }
    enTileType getTileType() const { return _tileType; }
    void setCollidedObject(std::shared_ptr<InGameObjectInfo> object) { _collidedObject = std::move(object); }
    std::shared_ptr<InGameObjectInfo> getCollidedObject() const { return _collidedObject; }
    enPlayerState getPlayerState() const { return _playerState; }
    void setPlayerState(enPlayerState state) { _playerState = state; }
    // Non-zero while a portal, a jump or the rewind carries the player.
    int isInvincibleAndOutOfControl() const { return _outOfControlCount; }
    bool isJoystickIgnored() const { return _isJoystickIgnored; }
    void setJoystickIgnored(bool ignored);
    // The stick the layer steers by: whether a finger holds it, and the way it points (zero when free).
    // A unit without its layer falls back on what it was last told.
    bool isJoystickHeld() const;
    engine::Vec2 joystickVector() const;
    PlayerKit* getPlayerKit() const { return _playerKit; }

    void showDirectionLaser(bool show);
    void setDirectionLaserScaleX(float scaleX);
    void setSpellEffect(enSpellName spell, bool on);
    // Starts the death action and returns its length in seconds.
    float playDeathAction();
    void showGameClearAction();

    // Kept for completeness; the game does not call them.
    void setRotationFromVector(const engine::Vec2& vector);
    void setInvincible(bool invincible);
    void timeRewinderActionIsEnded();
    void spellLastingTimeIsOver_wingOfAngel();
    void spellLastingTimeIsOver_nightmare();

private:
    void checkSpellUse();
    void procCollision();
    void calculatePositionVars(const engine::Vec2& target, bool forced);
    // Turns the picture toward the target rotation; held on ice while the freeze is not idle, unless
    // forced.
    void updateFacing(bool forced);
    engine::Vec2 kitPosition() const;
    int spellUseState(enSpellName spell) const;
    float boosterMultiplier() const;
    void becomeIdle();
    void updateSpellTimers(float dt);
    void startTimedSpell(enSpellName spell);
    void moveOnTile(engine::Vec2 p, float dt, bool rewinding);
    void slide(engine::Vec2& p, float dt, float zoom);
    void walk(engine::Vec2& p, float dt, float zoom);
    void playNextCsbAnimation(int from, int to);
    void doPortalAction(std::shared_ptr<InGameObjectInfo> record);
    void beforePortalActionIsEnded(int resType);
    void portalActionIsEnded(int resType);
    void doJumpAction(std::shared_ptr<InGameObjectInfo> record);
    void beforeJumpActionIsEnded();
    void jumpActionIsEnded();
    void invincibleActionIsEnded();
    void recordRewindFrame(const engine::Vec2& position);
    bool restoreRewindFrame();
    enPlayerState stateFromTile(enTileType tile) const;

    engine::Vec2 _direction;
    engine::Vec2 _rotationCircleCenter;
    float _angularStepFactor = 0.0f;
    enRotationOrientation _rotationOrientation = ROTATION_ORIENTATION_NONE;
    bool _needsReaim = false;
    LayerInGame* _layerInGame = nullptr;
    PlayerKit* _playerKit = nullptr;
    float _targetRotation = 0.0f;
    float _previousTargetRotation = 0.0f;
    float _rotationDifference = 0.0f;
    float _rotationStep = 0.0f;
    float _rotationSmoothedStep = 0.0f;
    float _rotationGain = 0.2f;
    float _rotationDamping = 0.5f;
    float _currentSpeedWeight = 0.0f;
    engine::Vec2 _targetPosition;
    engine::Vec2 _targetVector;
    enPlayerState _playerState = PLAYER_STATE_IDLE;
    enPlayerState _previousPlayerState = PLAYER_STATE_IDLE;
    int _outOfControlCount = 0;
    bool _isJumping = false;
    bool _isJoystickIgnored = false;
    engine::Vec2 _lastJoystickVector;
    enTileType _tileType = TILE_TYPE_FLOOR;
    std::shared_ptr<InGameObjectInfo> _collidedObject;
    bool _isTouchEventReleased = false;
    currentCharacterRecord* _character = nullptr;
    float _previousSpellRemainedTime[4] = {};
    float _spellRemainedTime[4] = {};
    float _spellTotalTime[4] = {};
};
