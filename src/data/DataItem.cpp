#include "data/DataItem.h"

CORE_IMPLEMENT_CLASS(DataItem, "DataItem", &Core::RefCount::ms_Rtti, nullptr)

void DataItem::Install() {
    itemType = itemTypeRead;
}

void DataItem::setChecksum(std::ostringstream& stream) {
    stream << itemTypeRead << ' ' << rarity << ' ' << itemIcon.AsCharPtr() << ' ' << (isStackable ? 1 : 0);
}
