/*
 * Binds a popup's columns to its fields and writes the part of them that counts for the table's
 * checksum.
 */
#include "data/DataPopup.h"

PROPERTY_IMPLEMENT_TABLE(DataPopup)
CORE_IMPLEMENT_CLASS(DataPopup, "DataPopup", &Core::RefCount::ms_Rtti, &DataPopup::m_Property)

void DataPopup::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::Bool, "IsNotImplemented",
                            PROPERTY_OFFSET(DataPopup, IsNotImplemented), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "Key", PROPERTY_OFFSET(DataPopup, Key), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "Type", PROPERTY_OFFSET(DataPopup, Type), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "Caption_g", PROPERTY_OFFSET(DataPopup, Caption_g), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::String, "Message_g", PROPERTY_OFFSET(DataPopup, Message_g), "",
                            -1);
}

void DataPopup::setChecksum(std::ostringstream& stream) {
    // Caption_g and Message_g are left out, so rewording them does not change the hash. The flag
    // is written as 1 or 0, which keeps the text independent of stream format flags.
    stream << (IsNotImplemented ? 1 : 0) << ' ' << Key.AsCharPtr() << ' ' << Type.AsCharPtr();
}
