#include "data/DataPopup.h"

CORE_IMPLEMENT_CLASS(DataPopup, "DataPopup", &Core::RefCount::ms_Rtti, nullptr)

void DataPopup::setChecksum(std::ostringstream& stream) {
    stream << (IsNotImplemented ? 1 : 0) << ' ' << Key.AsCharPtr() << ' ' << Type.AsCharPtr();
}
