#pragma once

#include "data/DataBase.h"
#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/String.h"

#include <string>

using ShopType = int;
using CostType = int;

// One offer of a shop: its localised title and description, its price kind and price, what it grants
// and its icon.
class DataShop : public Core::RefCount, public DataBase {
    CORE_DECLARE_CLASS(DataShop)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    void setChecksum(std::ostringstream& stream) override;
    // Copies the read texts and price kind into the fields the screens read.
    void Setup();

    std::string title;
    std::string desc;
    CostType costType = 0;
    int cost = 0;
    int itemIndex = 0;
    int itemAmount = 0;
    std::string icon;
    int costTypeRead = 0;
    Util::String itemIcon;
    Util::String title_g;
    Util::String desc_g;
};
