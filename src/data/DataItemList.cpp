#include "data/DataItemList.h"

CORE_IMPLEMENT_CLASS(DataItemList, "DataItemList", &Core::RefCount::ms_Rtti, nullptr)

void DataItemList::Install() {
    for (auto& entry : List) {
        DataItem& row = *entry.Value();
        row.itemIndex = entry.Key();
        row.Install();
        row.setChecksum(m_ChecksumStream);
    }
}

std::shared_ptr<DataItem> DataItemList::getData(int itemIndex) const {
    const int index = List.FindIndex(itemIndex);
    return index == -1 ? nullptr : List.ValueAtIndex(index);
}
