/*
 * Reads the columns of one offer and prepares the fields used for display. The price and the
 * granted item go straight into their final fields, while the texts and the price kind pass
 * through separate read fields, so Setup must follow the read.
 */
#include "data/DataShop.h"

PROPERTY_IMPLEMENT_TABLE(DataShop)
CORE_IMPLEMENT_CLASS(DataShop, "DataShop", &Core::RefCount::ms_Rtti, &DataShop::m_Property)

void DataShop::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::String, "title_g", PROPERTY_OFFSET(DataShop, title_g), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "desc_g", PROPERTY_OFFSET(DataShop, desc_g), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "costType", PROPERTY_OFFSET(DataShop, costTypeRead), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "cost", PROPERTY_OFFSET(DataShop, cost), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "itemIndex", PROPERTY_OFFSET(DataShop, itemIndex), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "itemAmount", PROPERTY_OFFSET(DataShop, itemAmount), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "itemIcon", PROPERTY_OFFSET(DataShop, itemIcon), "", -1);
}

void DataShop::Setup() {
    title = title_g.AsStdString();
    desc = desc_g.AsStdString();
    costType = costTypeRead;
    icon = itemIcon.AsStdString();
}

void DataShop::setChecksum(std::ostringstream& stream) {
    // Uses the fields as read, so it does not depend on Setup; title_g and desc_g are left out, so
    // wording does not affect the checksum.
    stream << costTypeRead << ' ' << cost << ' ' << itemIndex << ' ' << itemAmount << ' '
           << itemIcon.AsCharPtr();
}
