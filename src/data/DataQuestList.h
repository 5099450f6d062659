#pragma once

#include "data/DataListBase.h"
#include "data/DataQuest.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Map.h"

#include <memory>

// The quest table: quest key -> step -> row. Every quest's steps run 0, 1, 2, ... without gaps.
class DataQuestList : public Core::RefCount, public DataListBase {
    CORE_DECLARE_CLASS(DataQuestList)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    ~DataQuestList() override = default;
    void Install();
    std::shared_ptr<DataQuest> getData(int key, int step) const;
    // The scores of the quest's steps 0 to step.
    int getCumulativeScore(int key, int step) const;

    Util::Map<int, Util::Map<int, std::shared_ptr<DataQuest>>> List;
};
