/*
 * Moves the offers read into List over to m_Shops, completing and checksumming each on the way,
 * and serves lookups from m_Shops. Setup must therefore run before either getter. Both maps share
 * the same row objects, so a change made through one is seen through the other.
 */
#include "data/DataShopList.h"

#include <cstdio>

PROPERTY_IMPLEMENT_TABLE(DataShopList)
CORE_IMPLEMENT_CLASS(DataShopList, "DataShopList", &Core::RefCount::ms_Rtti, &DataShopList::m_Property)

void DataShopList::DefineProperties() {
    m_Property.RegisterPropMultiMapObject<int, int, DataShop>(Util::Variant::Int, Util::Variant::Int,
                                                              Util::Variant::Object, "List",
                                                              PROPERTY_OFFSET(DataShopList, List), "");
}

namespace {

// b may go unused: printf ignores surplus arguments, so formats with one number work too.
std::string format(const char* fmt, int a, int b = 0) {
    char text[260];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

} // namespace

void DataShopList::Setup() {
    for (auto& byType : List) {
        const ShopType type = byType.Key();
        // Creates the entry even when the type has no rows, so getShopMap still knows that type.
        ShopMap& offers = m_Shops[type];
        const Util::Map<int, std::shared_ptr<DataShop>>& rows = byType.Value();
        for (int j = 0; j < rows.Size(); ++j) {
            // Probing 0 to Size() - 1 finds a gap: keys 0, 1, 3 have size 3, and key 2 is reported
            // missing.
            const int index = rows.FindIndex(j);
            if (index == -1) {
                AssertData(format("DataShop : missing item key... type(%d) key(%d)", type, j));
            }
            const std::shared_ptr<DataShop>& row = rows.ValueAtIndex(index);
            row->Setup();
            offers[j] = row;
            row->setChecksum(m_ChecksumStream);
        }
    }
}

std::shared_ptr<DataShop> DataShopList::getShopData(ShopType type, int itemKey) {
    const auto byType = m_Shops.find(type);
    if (byType == m_Shops.end()) {
        AssertData(format("getShopData : invalid shopType : %d", type));
    }
    const auto offer = byType->second.find(itemKey);
    if (offer == byType->second.end()) {
        AssertData(format("getShopData : invalid shopType/itemKey : %d/%d", type, itemKey));
    }
    return offer->second;
}

// Hands out the stored map itself, so changes by the caller affect later getShopData calls.
DataShopList::ShopMap& DataShopList::getShopMap(ShopType type) {
    const auto byType = m_Shops.find(type);
    if (byType == m_Shops.end()) {
        AssertData(format("getShopMap : invalid shopType : %d", type));
    }
    return byType->second;
}
