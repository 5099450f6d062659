#pragma once

#include "data/DataItem.h"
#include "data/DataListBase.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Map.h"

#include <memory>

// The item table: item index -> row.
class DataItemList : public Core::RefCount, public DataListBase {
    CORE_DECLARE_CLASS(DataItemList)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    ~DataItemList() override = default;
    void Install();
    // The row of the index, or empty.
    std::shared_ptr<DataItem> getData(int itemIndex) const;

    Util::Map<int, std::shared_ptr<DataItem>> List;
};
