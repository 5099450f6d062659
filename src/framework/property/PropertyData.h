#pragma once

#include <memory>

#include "framework/core/RefCount.h"
#include "framework/property/PropertyId.h"
#include "framework/property/PropertyTypeBase.h"
#include "framework/util/HashTable.h"
#include "framework/util/Map.h"
#include "framework/util/String.h"

namespace Property {

// The property table of one class: its descriptors sorted by name in byte order, which is the order of
// the XML and binary forms. A class declares a static table named m_Property, built at load by its
// DefineProperties function, and points its type record at it:
//
//     // header, inside the class
//     PROPERTY_DECLARE_TABLE()
//     // source
//     PROPERTY_IMPLEMENT_TABLE(DataItem)
//     CORE_IMPLEMENT_CLASS(DataItem, "DataItem", &Core::RefCount::ms_Rtti, &DataItem::m_Property)
//     void DataItem::DefineProperties() {
//         m_Property.RegisterProp(Util::Variant::Int, "Index", PROPERTY_OFFSET(DataItem, m_Index), "", -1);
//         m_Property.RegisterPropMapObject<int, DataRow>(Util::Variant::Int, Util::Variant::Object, "List",
//                                                        PROPERTY_OFFSET(DataItem, m_List), "");
//     }
class PropertyData : public Core::PropertyBase {
public:
    static Core::Rtti ms_Rtti;
    const Core::Rtti* GetRtti() const override { return &ms_Rtti; }

    using DefineFunction = void (*)();
    // Property names by declaration index.
    using OrderList = Util::HashTable<int, Util::String>;
    // The registrations also record each name in `orderList` (the class's ms_PropertyOrderList) when
    // one is given.
    explicit PropertyData(DefineFunction define = nullptr, OrderList* orderList = nullptr);
    ~PropertyData() override;
    PropertyData(const PropertyData&) = delete;
    PropertyData& operator=(const PropertyData&) = delete;

    // A scalar property of type code 1 to 9 or 12; other codes are ignored.
    void RegisterProp(Util::Variant::Type type, const Util::String& name, unsigned offset,
                      const Util::String& help, int fixedArraySize);
    void RegisterProp(PropertyId& id, unsigned offset);
    // A Util::Array<T> of plain values (T = int or Util::String).
    template <class T>
    void RegisterPropArray(Util::Variant::Type elementType, const Util::String& name, unsigned offset,
                           const Util::String& help);
    // A Util::Array<std::shared_ptr<T>> of reflected objects.
    template <class T>
    void RegisterPropArrayObject(Util::Variant::Type type, const Util::String& name, unsigned offset,
                                 const Util::String& help);
    // A Util::Map<K, std::shared_ptr<V>> (K = int or Util::String).
    template <class K, class V>
    void RegisterPropMapObject(Util::Variant::Type keyType, Util::Variant::Type valueType,
                               const Util::String& name, unsigned offset, const Util::String& help);
    // A Util::Map<K1, Util::Map<K2, std::shared_ptr<V>>>.
    template <class K1, class K2, class V>
    void RegisterPropMultiMapObject(Util::Variant::Type outerKeyType, Util::Variant::Type innerKeyType,
                                    Util::Variant::Type valueType, const Util::String& name, unsigned offset,
                                    const Util::String& help);

    // Descriptors are only ever made by the registrations above.
    void AddProperty(const PropertyTypeBase*) {}
    PropertyTypeBase* GetProperty(Util::String name) const;
    PropertyTypeBase* GetProperty(const PropertyId& id) const { return GetProperty(id.name); }
    const Util::Map<Util::String, PropertyTypeBase*>& GetProperties() const { return m_Properties; }
    // Property names by the order they were registered in; no form of an object reads it.
    const OrderList& GetDeclarationOrder() const { return *m_pOrder; }

    // This class level's part of an object's forms.
    bool ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader);
    bool WriteXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer);
    bool ReadBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader);
    bool WriteBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer);

private:
    void Add(PropertyTypeBase* property);

    Util::Map<Util::String, PropertyTypeBase*> m_Properties;
    OrderList m_OwnOrder;
    OrderList* m_pOrder;
};

} // namespace Property

#define PROPERTY_DECLARE_TABLE()                                                                             \
public:                                                                                                      \
    static Util::HashTable<int, Util::String> ms_PropertyOrderList;                                          \
    static Property::PropertyData m_Property;                                                                \
    static void DefineProperties();

// The order list is defined first so that it exists when the table's registrations fill it.
#define PROPERTY_IMPLEMENT_TABLE(type)                                                                       \
    Util::HashTable<int, Util::String> type::ms_PropertyOrderList;                                           \
    Property::PropertyData type::m_Property(&type::DefineProperties, &type::ms_PropertyOrderList);

#include "framework/property/PropertyTypeArray.h"
#include "framework/property/PropertyTypeArrayObject.h"
#include "framework/property/PropertyTypeMapObject.h"
#include "framework/property/PropertyTypeMultiMapObject.h"

namespace Property {

template <class T>
void PropertyData::RegisterPropArray(Util::Variant::Type elementType, const Util::String& name,
                                     unsigned offset, const Util::String&) {
    auto* property = new PropertyTypeArray<T>(name, offset);
    property->SetType(elementType);
    Add(property);
}

template <class T>
void PropertyData::RegisterPropArrayObject(Util::Variant::Type type, const Util::String& name,
                                           unsigned offset, const Util::String&) {
    auto* property = new PropertyTypeArrayObject<T>(name, offset);
    property->SetType(type);
    Add(property);
}

template <class K, class V>
void PropertyData::RegisterPropMapObject(Util::Variant::Type keyType, Util::Variant::Type valueType,
                                         const Util::String& name, unsigned offset, const Util::String&) {
    auto* property = new PropertyTypeMapObject<K, V>(name, offset);
    property->SetType(keyType);
    property->SetValueType(valueType);
    Add(property);
}

template <class K1, class K2, class V>
void PropertyData::RegisterPropMultiMapObject(Util::Variant::Type outerKeyType, Util::Variant::Type,
                                              Util::Variant::Type valueType, const Util::String& name,
                                              unsigned offset, const Util::String&) {
    auto* property = new PropertyTypeMultiMapObject<K1, K2, V>(name, offset);
    property->SetType(outerKeyType);
    property->SetValueType(valueType);
    Add(property);
}

} // namespace Property
