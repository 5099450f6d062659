/*
 * Registers the one text column and adds a constant to the checksum stream, so tables with equally
 * many rows contribute the same text.
 */
#include "data/DataUiString.h"

PROPERTY_IMPLEMENT_TABLE(DataUiString)
CORE_IMPLEMENT_CLASS(DataUiString, "DataUiString", &Core::RefCount::ms_Rtti, &DataUiString::m_Property)

void DataUiString::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::String, "Explain_g", PROPERTY_OFFSET(DataUiString, Explain_g), "",
                            -1);
}

void DataUiString::setChecksum(std::ostringstream& stream) {
    stream << "ORVIK_UI_STRING_";
}
