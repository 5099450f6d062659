#pragma once

#include "engine/base/Vec2.h"
#include "stage/CUnitBase.h"

#include <memory>

// A portal: its record's first point is the entry, the second the exit, which a second picture marks.
// The player unit carries out the trip. Resource type 1 is the portal the nightmare spell opens and 2
// the one a tutorial opens; both stay hidden and harmless until the in-game layer shows them where the
// player was hit.
class CFixedPortal : public CUnitBase {
public:
    CFixedPortal(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture, CsbPlayer* destinationPicture);
    virtual ~CFixedPortal();

    static std::shared_ptr<CFixedPortal> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                      CsbPlayer* picture, CsbPlayer* destinationPicture);

    void beginAction() override;
    void showPortal(bool show, const engine::Vec2& point);
    void setDestinationPosition(const engine::Vec2& point);
    engine::Vec2 getDestinationPosition() const;

private:
    CsbPlayer* _destinationCsb = nullptr;
};
