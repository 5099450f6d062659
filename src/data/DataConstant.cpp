#include "data/DataConstant.h"

CORE_IMPLEMENT_CLASS(DataConstant, "DataConstant", &Core::RefCount::ms_Rtti, nullptr)

void DataConstant::setChecksum(std::ostringstream& stream) {
    stream << Data.AsCharPtr();
    for (const Util::String& element : DataArray) {
        stream << ' ' << element.AsCharPtr();
    }
}
