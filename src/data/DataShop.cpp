#include "data/DataShop.h"

DATA_IMPLEMENT_PROPERTY_ORDER(DataShop)
PROPERTY_IMPLEMENT_TABLE(DataShop)
CORE_IMPLEMENT_CLASS(DataShop, "DataShop", &Core::RefCount::ms_Rtti, &DataShop::m_Property)

void DataShop::DefineProperties() {
    PropertyOrder order(ms_PropertyOrderList);
    m_Property.RegisterProp(Util::Variant::String, order("title_g"), PROPERTY_OFFSET(DataShop, title_g), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::String, order("desc_g"), PROPERTY_OFFSET(DataShop, desc_g), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::Int, order("costType"), PROPERTY_OFFSET(DataShop, costTypeRead),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::Int, order("cost"), PROPERTY_OFFSET(DataShop, cost), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, order("itemIndex"), PROPERTY_OFFSET(DataShop, itemIndex), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::Int, order("itemAmount"), PROPERTY_OFFSET(DataShop, itemAmount),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::String, order("itemIcon"), PROPERTY_OFFSET(DataShop, itemIcon), "",
                            -1);
}

void DataShop::Setup() {
    title = title_g.AsStdString();
    desc = desc_g.AsStdString();
    costType = costTypeRead;
    icon = itemIcon.AsStdString();
}

void DataShop::setChecksum(std::ostringstream& stream) {
    stream << costTypeRead << ' ' << cost << ' ' << itemIndex << ' ' << itemAmount << ' '
           << itemIcon.AsCharPtr();
}
