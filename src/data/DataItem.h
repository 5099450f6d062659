#pragma once

#include "data/DataBase.h"
#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/String.h"

// One item the player can hold or receive, keyed by its item index: its localised name and
// description, its type (counted, chapter unlock, paid in-game item), rarity, icon and stacking.
class DataItem : public Core::RefCount, public DataBase {
    CORE_DECLARE_CLASS(DataItem)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    ~DataItem() override = default;
    void setChecksum(std::ostringstream& stream) override;
    // Copies the type as read into the item type.
    void Install();

    int itemIndex = -1;
    Util::String itemName_g;
    int itemType = -1;
    int rarity = 0;
    Util::String itemExplaination_g;
    Util::String itemIcon;
    bool isStackable = false;
    int itemTypeRead = 0;
};
