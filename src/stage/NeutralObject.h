#pragma once

#include "stage/CUnitBase.h"

#include <memory>

// A decoration of a stage; tutorials also use it to name places. It only animates and never collides.
class NeutralObject : public CUnitBase {
public:
    using CUnitBase::CUnitBase;
    virtual ~NeutralObject();

    static std::shared_ptr<NeutralObject> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                       CsbPlayer* picture);

    void beginAction() override;
    // A decoration does not change by itself.
    void update(float) override {}
};
