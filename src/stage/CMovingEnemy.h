#pragma once

#include "engine/base/Vec2.h"
#include "stage/CUnitBase.h"

#include <memory>

// An enemy that walks the path of its map object, point after point, and kills the player on contact.
// It stays hidden and harmless until its start delay has run out; copies of one object start at
// staggered delays. Faster enemies also animate faster.
class CMovingEnemy : public CUnitBase {
public:
    CMovingEnemy(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture);
    virtual ~CMovingEnemy();

    static std::shared_ptr<CMovingEnemy> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                      CsbPlayer* picture);

    bool checkCollision(const engine::Vec2& p) override;
    void update(float dt) override;
    void beginAction() override;
    void setDefaultSpeedWeight();

private:
    void setNextTargetPosition();
    void updateFacing();

    float _targetRotation = 0.0f;
    float _rotationDifference = 0.0f;
    float _rotationStep = 0.0f;
    float _rotationSmoothedStep = 0.0f;
    float _rotationGain = 0.2f;
    float _rotationDamping = 0.5f;
    engine::Vec2 _lastDirection;
    float _facingOffset = 90.0f;
    float _speedWeight = 1.0f;
    engine::Vec2 _targetPoint;
    engine::Vec2 _unitDirection;
    int _pathIndex = 0;
    enDirection _targetSector = DIRECTION_NONE;
    float _startDelay = 0.0f;
};
