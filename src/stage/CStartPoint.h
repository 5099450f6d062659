#pragma once

#include "stage/CUnitBase.h"

#include <memory>

// The marker of the stage's start; it only animates and never collides.
class CStartPoint : public CUnitBase {
public:
    using CUnitBase::CUnitBase;
    virtual ~CStartPoint();

    static std::shared_ptr<CStartPoint> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                     CsbPlayer* picture);

    void beginAction() override;
};
