#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "stage/CUnitBase.h"
#include "stage/UnitTimetable.h"

#include <memory>

namespace engine {
class Node;
}

// An emitter whose beam along the line of its two map points switches on and off on a timetable of
// periods (on-time first). The beam kills a player within its half-width; the emitter itself kills on
// contact whether the beam is on or not. Toward the end of each rest it shows that a burn is coming:
// an aiming line along the beam's path and a glow in its mouth brighten until the beam comes on.
class LaserEnemy : public CUnitBase {
public:
    LaserEnemy(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture);
    virtual ~LaserEnemy();

    static std::shared_ptr<LaserEnemy> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                    CsbPlayer* picture);

    void setPlayerRadius(float radius) override;
    bool checkCollision(const engine::Vec2& p) override;
    void initVariables() override;
    void update(float dt) override;
    void beginAction() override;

private:
    bool isBeamOn() const;
    // How far the charge before the next burn has come: 0 while burning or resting outside the charge,
    // rising to 1 as the burn comes.
    float chargeLevel() const;
    void showCharge();

    engine::Node* _beamNode = nullptr;
    engine::Node* _idleOnFireNode = nullptr;
    engine::Node* _chargeLineNode = nullptr;
    engine::Node* _chargeGlowNode = nullptr;
    float _beamHalfWidth = 0.0f;
    // The start delay, the time to the next switch and the period index.
    UnitTimetable::BeamClock _clock;
    int _periodCount = 0;
    engine::Rect _beamTestBox;
};
