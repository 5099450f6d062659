/*
 * Reads the rows keyed by text and lets each add its constant to the checksum stream. No second
 * index is built, since lookups go to List directly.
 */
#include "data/DataUiStringList.h"

PROPERTY_IMPLEMENT_TABLE(DataUiStringList)
CORE_IMPLEMENT_CLASS(DataUiStringList, "DataUiStringList", &Core::RefCount::ms_Rtti,
                     &DataUiStringList::m_Property)

void DataUiStringList::DefineProperties() {
    m_Property.RegisterPropMapObject<Util::String, DataUiString>(
        Util::Variant::String, Util::Variant::Object, "List", PROPERTY_OFFSET(DataUiStringList, List), "");
}

void DataUiStringList::Install() {
    for (auto& entry : List) {
        entry.Value()->setChecksum(m_ChecksumStream);
    }
}
