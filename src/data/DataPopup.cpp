#include "data/DataPopup.h"

DATA_IMPLEMENT_PROPERTY_ORDER(DataPopup)
PROPERTY_IMPLEMENT_TABLE(DataPopup)
CORE_IMPLEMENT_CLASS(DataPopup, "DataPopup", &Core::RefCount::ms_Rtti, &DataPopup::m_Property)

void DataPopup::DefineProperties() {
    PropertyOrder order(ms_PropertyOrderList);
    m_Property.RegisterProp(Util::Variant::Bool, order("IsNotImplemented"),
                            PROPERTY_OFFSET(DataPopup, IsNotImplemented), "", -1);
    m_Property.RegisterProp(Util::Variant::String, order("Key"), PROPERTY_OFFSET(DataPopup, Key), "", -1);
    m_Property.RegisterProp(Util::Variant::String, order("Type"), PROPERTY_OFFSET(DataPopup, Type), "", -1);
    m_Property.RegisterProp(Util::Variant::String, order("Caption_g"), PROPERTY_OFFSET(DataPopup, Caption_g),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::String, order("Message_g"), PROPERTY_OFFSET(DataPopup, Message_g),
                            "", -1);
}

void DataPopup::setChecksum(std::ostringstream& stream) {
    stream << (IsNotImplemented ? 1 : 0) << ' ' << Key.AsCharPtr() << ' ' << Type.AsCharPtr();
}
