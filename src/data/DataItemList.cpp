/*
 * Installs the item rows in map order, adding each to the checksum text, and finds them by item
 * index.
 */
#include "data/DataItemList.h"

PROPERTY_IMPLEMENT_TABLE(DataItemList)
CORE_IMPLEMENT_CLASS(DataItemList, "DataItemList", &Core::RefCount::ms_Rtti, &DataItemList::m_Property)

void DataItemList::DefineProperties() {
    m_Property.RegisterPropMapObject<int, DataItem>(Util::Variant::Int, Util::Variant::Object, "List",
                                                    PROPERTY_OFFSET(DataItemList, List), "");
}

void DataItemList::Install() {
    for (auto& entry : List) {
        DataItem& row = *entry.Value();
        // The index is no registered property of the row, so it stays -1 until the map key is
        // copied here.
        row.itemIndex = entry.Key();
        row.Install();
        row.setChecksum(m_ChecksumStream);
    }
}

std::shared_ptr<DataItem> DataItemList::getData(int itemIndex) const {
    const int index = List.FindIndex(itemIndex);
    return index == -1 ? nullptr : List.ValueAtIndex(index);
}
