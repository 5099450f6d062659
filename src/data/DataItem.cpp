#include "data/DataItem.h"

DATA_IMPLEMENT_PROPERTY_ORDER(DataItem)
PROPERTY_IMPLEMENT_TABLE(DataItem)
CORE_IMPLEMENT_CLASS(DataItem, "DataItem", &Core::RefCount::ms_Rtti, &DataItem::m_Property)

void DataItem::DefineProperties() {
    PropertyOrder order(ms_PropertyOrderList);
    m_Property.RegisterProp(Util::Variant::String, order("itemName_g"), PROPERTY_OFFSET(DataItem, itemName_g),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::Int, order("itemType"), PROPERTY_OFFSET(DataItem, itemTypeRead),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::Int, order("rarity"), PROPERTY_OFFSET(DataItem, rarity), "", -1);
    m_Property.RegisterProp(Util::Variant::String, order("itemExplaination_g"),
                            PROPERTY_OFFSET(DataItem, itemExplaination_g), "", -1);
    m_Property.RegisterProp(Util::Variant::String, order("itemIcon"), PROPERTY_OFFSET(DataItem, itemIcon), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::Bool, order("isStackable"), PROPERTY_OFFSET(DataItem, isStackable),
                            "", -1);
}

void DataItem::Install() {
    itemType = itemTypeRead;
}

void DataItem::setChecksum(std::ostringstream& stream) {
    stream << itemTypeRead << ' ' << rarity << ' ' << itemIcon.AsCharPtr() << ' ' << (isStackable ? 1 : 0);
}
