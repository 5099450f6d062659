#pragma once

#include "stage/CUnitBase.h"

#include <memory>

// A pick-up of a stage: extra score, a spell point or extra time by its resource type. At the first
// contact it plays its pick-up animation and sound and sends "TRIGGER" with "item" and its kind; the
// in-game layer applies the effect.
class CItem : public CUnitBase {
public:
    using CUnitBase::CUnitBase;
    virtual ~CItem();

    static std::shared_ptr<CItem> createObject(std::shared_ptr<InGameObjectInfo> record, CsbPlayer* picture);

    void beginAction() override;
    void didCollided() override;
};
