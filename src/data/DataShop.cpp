#include "data/DataShop.h"

CORE_IMPLEMENT_CLASS(DataShop, "DataShop", &Core::RefCount::ms_Rtti, nullptr)

void DataShop::Setup() {
    title = title_g.AsStdString();
    desc = desc_g.AsStdString();
    costType = costTypeRead;
    icon = itemIcon.AsStdString();
}

void DataShop::setChecksum(std::ostringstream& stream) {
    stream << costTypeRead << ' ' << cost << ' ' << itemIndex << ' ' << itemAmount << ' '
           << itemIcon.AsCharPtr();
}
