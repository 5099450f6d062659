#include "data/DataUiStringList.h"

DATA_IMPLEMENT_PROPERTY_ORDER(DataUiStringList)
PROPERTY_IMPLEMENT_TABLE(DataUiStringList)
CORE_IMPLEMENT_CLASS(DataUiStringList, "DataUiStringList", &Core::RefCount::ms_Rtti,
                     &DataUiStringList::m_Property)

void DataUiStringList::DefineProperties() {
    PropertyOrder order(ms_PropertyOrderList);
    m_Property.RegisterPropMapObject<Util::String, DataUiString>(Util::Variant::String, Util::Variant::Object,
                                                                 order("List"),
                                                                 PROPERTY_OFFSET(DataUiStringList, List), "");
}

void DataUiStringList::Install() {
    for (auto& entry : List) {
        entry.Value()->setChecksum(m_ChecksumStream);
    }
}
