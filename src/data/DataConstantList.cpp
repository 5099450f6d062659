/*
 * Registers the map of constants and collects the checksum text of its rows.
 */
#include "data/DataConstantList.h"

PROPERTY_IMPLEMENT_TABLE(DataConstantList)
CORE_IMPLEMENT_CLASS(DataConstantList, "DataConstantList", &Core::RefCount::ms_Rtti,
                     &DataConstantList::m_Property)

void DataConstantList::DefineProperties() {
    m_Property.RegisterPropMapObject<Util::String, DataConstant>(
        Util::Variant::String, Util::Variant::Object, "List", PROPERTY_OFFSET(DataConstantList, List), "");
}

// Adds rows in the map's iteration order, without their keys. The stream is not cleared here, so a
// second call appends everything again.
void DataConstantList::Setup() {
    for (auto& entry : List) {
        entry.Value()->setChecksum(m_ChecksumStream);
    }
}
