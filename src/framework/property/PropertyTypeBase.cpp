#include "framework/property/PropertyTypeBase.h"

namespace Property {

PropertyTypeBase::PropertyTypeBase(const Util::String& name, unsigned offset, int size,
                                   Util::Variant::Type type)
    : m_Name(name), m_Offset(offset), m_Size(size), m_Type(type) {}

PropertyTypeBase::~PropertyTypeBase() = default;

} // namespace Property
