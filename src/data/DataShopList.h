#pragma once

#include "data/DataListBase.h"
#include "data/DataShop.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Map.h"

#include <map>
#include <memory>

// The shop table: for every shop type its offers in item-key order.
class DataShopList : public Core::RefCount, public DataListBase {
    CORE_DECLARE_CLASS(DataShopList)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    using ShopMap = std::map<int, std::shared_ptr<DataShop>>;

    // Item keys of a type must run from 0 without gaps; a missing one is a fatal data error.
    void Setup();
    // An unknown type or item key is a fatal data error.
    std::shared_ptr<DataShop> getShopData(ShopType type, int itemKey);
    ShopMap& getShopMap(ShopType type);

    std::map<ShopType, ShopMap> m_Shops;
    Util::Map<int, Util::Map<int, std::shared_ptr<DataShop>>> List;
};
