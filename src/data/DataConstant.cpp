/*
 * Registers a constant's text and its list as properties, and writes both into the checksum text.
 */
#include "data/DataConstant.h"

PROPERTY_IMPLEMENT_TABLE(DataConstant)
CORE_IMPLEMENT_CLASS(DataConstant, "DataConstant", &Core::RefCount::ms_Rtti, &DataConstant::m_Property)

void DataConstant::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::String, "Data", PROPERTY_OFFSET(DataConstant, Data), "", -1);
    m_Property.RegisterPropArray<Util::String>(Util::Variant::String, "DataArray",
                                               PROPERTY_OFFSET(DataConstant, DataArray), "");
}

// "5" with the elements "a" and "b" gives "5 a b". Changing the order or the separators changes
// the checksum text.
void DataConstant::setChecksum(std::ostringstream& stream) {
    stream << Data.AsCharPtr();
    for (const Util::String& element : DataArray) {
        stream << ' ' << element.AsCharPtr();
    }
}
