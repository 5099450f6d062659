#pragma once

#include "stage/CUnitBase.h"

#include <memory>

// An enemy that stands still and kills the player on contact. A linked button shakes it, fades it out
// and makes it harmless two seconds after the push; it stays on the map, invisible.
class CFixedEnemy : public CUnitBase {
public:
    using CUnitBase::CUnitBase;
    virtual ~CFixedEnemy();

    static std::shared_ptr<CFixedEnemy> createObject(std::shared_ptr<InGameObjectInfo> record,
                                                     CsbPlayer* picture);

    // A fixed enemy does not change by itself.
    void update(float) override {}
    void beginAction() override;
    void onButtonPushed() override;
};
