#pragma once

#include "engine/base/Vec2.h"
#include "stage/CUnitBase.h"

#include <memory>
#include <string>

class CWeaponedEnemy;

// A shell of a weapon enemy. It flies harmlessly to its target point and explodes there; only the
// explosion hurts the player. A shell is reused: firing resets it, the end of the explosion makes it
// inactive again.
class CBullet : public CUnitBase {
public:
    CBullet(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture, CWeaponedEnemy* owner);
    virtual ~CBullet();

    static std::shared_ptr<CBullet> createObject(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture,
                                                 CWeaponedEnemy* owner);

    void initVariables() override;
    void update(float dt) override;
    // The angle is not used: a shell always flies toward the record's second point.
    void fire(const engine::Vec2& start, float angle);
    bool isActive() const { return _isActionReady; }

private:
    void explode();
    void updateFacing();

    CWeaponedEnemy* _owner = nullptr;
    std::string _fireSound;
    std::string _explosionSound;
    float _speedWeight = 0.0f;
    engine::Vec2 _targetPoint;
    engine::Vec2 _unitDirection;
    enDirection _targetSector = DIRECTION_NONE;
    engine::Vec2 _lastDirection;
    float _targetRotation = 0.0f;
    float _rotationDifference = 0.0f;
    float _rotationStep = 0.0f;
    float _rotationSmoothedStep = 0.0f;
    float _rotationGain = 0.2f;
    float _rotationDamping = 0.5f;
    float _rotationOffset = 0.0f;
    float _explosionTime = 0.0f;
};
