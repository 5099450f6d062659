#include "data/DataUiString.h"

DATA_IMPLEMENT_PROPERTY_ORDER(DataUiString)
PROPERTY_IMPLEMENT_TABLE(DataUiString)
CORE_IMPLEMENT_CLASS(DataUiString, "DataUiString", &Core::RefCount::ms_Rtti, &DataUiString::m_Property)

void DataUiString::DefineProperties() {
    PropertyOrder order(ms_PropertyOrderList);
    m_Property.RegisterProp(Util::Variant::String, order("Explain_g"),
                            PROPERTY_OFFSET(DataUiString, Explain_g), "", -1);
}

void DataUiString::setChecksum(std::ostringstream& stream) {
    stream << "ORVIK_UI_STRING_";
}
