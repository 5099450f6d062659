#pragma once

#include "stage/CUnitBase.h"

#include <memory>

// A jump pad: its record's first point is the pad, the second the landing, which a second picture
// marks. The player unit carries out the jump over the difference of the two points.
class CJumpingPoint : public CUnitBase {
public:
    CJumpingPoint(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture, CsbPlayer* landingPicture);
    virtual ~CJumpingPoint();

    static std::shared_ptr<CJumpingPoint> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                       CsbPlayer* picture, CsbPlayer* landingPicture);

    void didCollided() override;

private:
    CsbPlayer* _landingCsb = nullptr;
};
