#pragma once

#include "stage/CUnitBase.h"

#include <memory>

// A floor button. Stepping on it pushes it down for good (until it is reset), pushes every unit
// linked to its button key and, when it has a trigger key, sends "trigger_by_button" with its id, key
// and rectangle. It is never the player's collided object.
class CButtonObstacle : public CUnitBase {
public:
    using CUnitBase::CUnitBase;
    virtual ~CButtonObstacle();

    static std::shared_ptr<CButtonObstacle> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                         CsbPlayer* picture);

    // Runs the test, which pushes the button on contact, and always answers false.
    bool checkCollision(const engine::Vec2& p) override;
    void beginAction() override;
    void didCollided() override;
    void resetButton();
};
