#pragma once

#include "engine/base/Vec2.h"
#include "stage/CUnitBase.h"
#include "stage/UnitTimetable.h"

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
    void updateFacing();

    float _targetRotation = 0.0f;
    float _rotationDifference = 0.0f;
    float _rotationStep = 0.0f;
    float _rotationSmoothedStep = 0.0f;
    float _rotationGain = 0.2f;
    float _rotationDamping = 0.5f;
    float _facingOffset = 90.0f;
    float _speedWeight = 1.0f;
    // The current target, the unit direction and sector toward it, the path index and the last
    // non-zero direction.
    UnitTimetable::PathWalker _walker;
    float _startDelay = 0.0f;
};
