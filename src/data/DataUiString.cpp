#include "data/DataUiString.h"

CORE_IMPLEMENT_CLASS(DataUiString, "DataUiString", &Core::RefCount::ms_Rtti, nullptr)

void DataUiString::setChecksum(std::ostringstream& stream) {
    stream << "ORVIK_UI_STRING_";
}
