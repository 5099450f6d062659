/*
 * Binds an item's columns to its fields, settles its type after reading and writes its share of
 * the table's checksum text.
 */
#include "data/DataItem.h"

PROPERTY_IMPLEMENT_TABLE(DataItem)
CORE_IMPLEMENT_CLASS(DataItem, "DataItem", &Core::RefCount::ms_Rtti, &DataItem::m_Property)

void DataItem::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::String, "itemName_g", PROPERTY_OFFSET(DataItem, itemName_g), "",
                            -1);
    // The column goes into itemTypeRead; itemType stays -1 until Install copies it over.
    m_Property.RegisterProp(Util::Variant::Int, "itemType", PROPERTY_OFFSET(DataItem, itemTypeRead), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "rarity", PROPERTY_OFFSET(DataItem, rarity), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "itemExplaination_g",
                            PROPERTY_OFFSET(DataItem, itemExplaination_g), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "itemIcon", PROPERTY_OFFSET(DataItem, itemIcon), "", -1);
    m_Property.RegisterProp(Util::Variant::Bool, "isStackable", PROPERTY_OFFSET(DataItem, isStackable), "",
                            -1);
}

void DataItem::Install() {
    itemType = itemTypeRead;
}

void DataItem::setChecksum(std::ostringstream& stream) {
    // The two _g texts are left out, so changing them does not alter the table's hash. A change of
    // field order or separator does.
    stream << itemTypeRead << ' ' << rarity << ' ' << itemIcon.AsCharPtr() << ' ' << (isStackable ? 1 : 0);
}
