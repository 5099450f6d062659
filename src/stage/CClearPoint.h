#pragma once

#include "stage/CUnitBase.h"

#include <memory>

// The goal of a stage. At the first contact it stops colliding and sends the scene message "TRIGGER"
// with "clear_point"; the player unit turns the contact into the clear.
class CClearPoint : public CUnitBase {
public:
    using CUnitBase::CUnitBase;
    virtual ~CClearPoint();

    static std::shared_ptr<CClearPoint> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                     CsbPlayer* picture);

    void beginAction() override;
    void didCollided() override;
};
