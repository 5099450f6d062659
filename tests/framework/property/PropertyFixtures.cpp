/*
 * Fills the property tables of the reflected test classes and registers the classes by name. Each
 * DefineProperties pairs a name and a type with the offset of a member, and readers and writers
 * reach the fields through these entries. The class records link a class to its parent, which is
 * how a Scalars object also gets the Shared property of Base. The names given here, not the member
 * names, appear in the XML, and their byte order decides the order of writing.
 */
#include "framework/property/PropertyFixtures.h"

namespace property_test {

using Util::Variant;

PROPERTY_IMPLEMENT_TABLE(Base)
CORE_IMPLEMENT_CLASS(Base, "Test::Base", &Core::RefCount::ms_Rtti, &Base::m_Property)
void Base::DefineProperties() {
    m_Property.RegisterProp(Variant::Int, "Shared", PROPERTY_OFFSET(Base, m_Shared), "", -1);
}

PROPERTY_IMPLEMENT_TABLE(Scalars)
CORE_IMPLEMENT_CLASS(Scalars, "Test::Scalars", &Base::ms_Rtti, &Scalars::m_Property)
void Scalars::DefineProperties() {
    // Registered before "A" although it sorts after it, so declaration order and name order differ
    // and the tests can tell them apart. "A" and "a" are two properties, as names are
    // case-sensitive.
    m_Property.RegisterProp(Variant::Int, "b", PROPERTY_OFFSET(Scalars, m_b), "", -1);
    m_Property.RegisterProp(Variant::Bool, "A", PROPERTY_OFFSET(Scalars, m_A), "", -1);
    m_Property.RegisterProp(Variant::String, "a", PROPERTY_OFFSET(Scalars, m_a), "", -1);
    m_Property.RegisterProp(Variant::Float, "f", PROPERTY_OFFSET(Scalars, m_Float), "", -1);
    m_Property.RegisterProp(Variant::Long, "l", PROPERTY_OFFSET(Scalars, m_Long), "", -1);
    m_Property.RegisterProp(Variant::Int64, "i64", PROPERTY_OFFSET(Scalars, m_Int64), "", -1);
    m_Property.RegisterProp(Variant::Float2, "v2", PROPERTY_OFFSET(Scalars, m_F2), "", -1);
    m_Property.RegisterProp(Variant::Float3, "v3", PROPERTY_OFFSET(Scalars, m_F3), "",
                            4); // no arrays: one value
    m_Property.RegisterProp(Variant::Float4, "v4", PROPERTY_OFFSET(Scalars, m_F4), "", -1);
    // The last argument is the number of elements in m_Fixed and must not exceed its length. In
    // XML the property becomes the elements fixed0, fixed1 and fixed2.
    m_Property.RegisterProp(Variant::Int, "fixed", PROPERTY_OFFSET(Scalars, m_Fixed), "", 3);
    // A name ending in "_g" makes the string localised, so its text may come from an attribute
    // such as value_en. The next property has "_g" inside its name and stays a plain string.
    m_Property.RegisterProp(Variant::String, "title_g", PROPERTY_OFFSET(Scalars, m_Title), "", -1);
    m_Property.RegisterProp(Variant::String, "mid_gx", PROPERTY_OFFSET(Scalars, m_Mid), "", -1);
    m_Property.RegisterProp(Variant::Object, "ptr", PROPERTY_OFFSET(Scalars, m_Ptr), "", -1);
    // The table drops this type, so the offset of 0 is never used: fourteen calls leave thirteen
    // properties.
    m_Property.RegisterProp(Variant::Matrix44, "ignored", 0, "", -1);
}

PROPERTY_IMPLEMENT_TABLE(Row)
CORE_IMPLEMENT_CLASS(Row, "Test::Row", &Core::RefCount::ms_Rtti, &Row::m_Property)
void Row::DefineProperties() {
    m_Property.RegisterProp(Variant::Int, "Value", PROPERTY_OFFSET(Row, m_Value), "", -1);
}

// SpecialRow brings no table and relies on the one of its parent Row. Unrelated hangs directly
// under RefCount, which is why an array of Row refuses it.
CORE_IMPLEMENT_CLASS(SpecialRow, "Test::SpecialRow", &Row::ms_Rtti, nullptr)
CORE_IMPLEMENT_CLASS(Unrelated, "Test::Unrelated", &Core::RefCount::ms_Rtti, nullptr)

PROPERTY_IMPLEMENT_TABLE(Lists)
CORE_IMPLEMENT_CLASS(Lists, "Test::Lists", &Core::RefCount::ms_Rtti, &Lists::m_Property)
void Lists::DefineProperties() {
    // Arrays and maps are registered ahead of names that sort earlier; in the files ByIndex comes
    // first and Strings last.
    m_Property.RegisterPropArray<int>(Variant::Int, "Ints", PROPERTY_OFFSET(Lists, m_Ints), "");
    m_Property.RegisterPropArray<Util::String>(Variant::String, "Strings", PROPERTY_OFFSET(Lists, m_Strings),
                                               "");
    m_Property.RegisterPropArrayObject<Row>(Variant::Object, "Rows", PROPERTY_OFFSET(Lists, m_Rows), "");
    m_Property.RegisterPropMapObject<int, Row>(Variant::Int, Variant::Object, "ByIndex",
                                               PROPERTY_OFFSET(Lists, m_ByIndex), "");
    m_Property.RegisterPropMapObject<Util::String, Row>(Variant::String, Variant::Object, "ByKey",
                                                        PROPERTY_OFFSET(Lists, m_ByKey), "");
    // The template arguments follow the nested map of the member: outer key, inner key, and the
    // class the shared pointers point to.
    m_Property.RegisterPropMultiMapObject<int, int, Row>(Variant::Int, Variant::Int, Variant::Object,
                                                         "BySteps", PROPERTY_OFFSET(Lists, m_BySteps), "");
}

} // namespace property_test
