/*
 * Holds the property descriptors of one class and reads or writes an object by running each of
 * them in turn. Registrations create descriptors and Add files them under their names; from then
 * on the table owns them. Each descriptor finds its own member in the object, so the table itself
 * stores no object data.
 */
#include "framework/property/PropertyData.h"

#include "framework/core/Log.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlWriter.h"
#include "framework/property/PropertyTypeScalar.h"

namespace Property {

// A table is no Core::RefCount and belongs to its class: the factory cannot make one.
Core::Rtti PropertyData::ms_Rtti("Property::PropertyData", nullptr, &Core::PropertyBase::ms_Rtti,
                                 static_cast<int>(sizeof(PropertyData)), nullptr);

// The define function registers into this same table, so it runs in the body, when the map and
// m_pOrder are ready. Without a list from the caller the order goes to m_OwnOrder.
PropertyData::PropertyData(DefineFunction define, OrderList* orderList)
    : m_pOrder(orderList != nullptr ? orderList : &m_OwnOrder) {
    if (define != nullptr) {
        define();
    }
}

PropertyData::~PropertyData() {
    // The map holds raw pointers, so the descriptors are freed here.
    for (auto& pair : m_Properties) {
        delete pair.Value();
    }
}

void PropertyData::Add(PropertyTypeBase* property) {
    m_Properties.Add(property->GetName(), property);
    // The size before the add is the next index: the first name gets 0, the second 1.
    m_pOrder->Add(m_pOrder->Size(), property->GetName());
}

void PropertyData::RegisterProp(Util::Variant::Type type, const Util::String& name, unsigned offset,
                                const Util::String&, int fixedArraySize) {
    PropertyTypeBase* property = nullptr;
    switch (type) {
    case Util::Variant::Int:
        property = new PropertyTypeInt(name, offset);
        break;
    case Util::Variant::Int64:
        property = new PropertyTypeInt64(name, offset);
        break;
    case Util::Variant::Float:
        property = new PropertyTypeFloat(name, offset);
        break;
    case Util::Variant::Long:
        property = new PropertyTypeLong(name, offset);
        break;
    case Util::Variant::Bool:
        property = new PropertyTypeBool(name, offset);
        break;
    case Util::Variant::Float2:
        property = new PropertyTypeFloat2(name, offset);
        break;
    case Util::Variant::Float3:
        property = new PropertyTypeFloat3(name, offset);
        break;
    case Util::Variant::Float4:
        property = new PropertyTypeFloat4(name, offset);
        break;
    case Util::Variant::String:
        property = new PropertyTypeString(name, offset);
        break;
    case Util::Variant::Object:
        property = new PropertyTypePtr(name, offset);
        break;
    default:
        // Leaves before anything is allocated or filed, so an unsupported type adds no entry.
        return;
    }
    property->SetFixedArraySize(fixedArraySize);
    Add(property);
}

void PropertyData::RegisterProp(PropertyId& id, unsigned offset) {
    RegisterProp(id.type, id.name, offset, "", -1);
}

PropertyTypeBase* PropertyData::GetProperty(Util::String name) const {
    int index = m_Properties.FindIndex(name);
    return index == -1 ? nullptr : m_Properties.ValueAtIndex(index);
}

bool PropertyData::ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) {
    // The name comes from the object's own type record, so the object must not be null, even
    // though an array descriptor accepts null.
    const Util::String& className = object->GetRtti()->GetName();
    bool entered = false;
    // The reader may stand on the class node already or on its parent; both are accepted.
    if (reader->GetCurrentNodeName() != className) {
        if (!reader->HasNode(className)) {
            g_error("PropertyData::ReadXML - cur node %s, no node %s\n",
                    reader->GetCurrentNodeName().AsCharPtr(), className.AsCharPtr());
            return false;
        }
        reader->SetToNode(className);
        entered = true;
    }
    for (auto& pair : m_Properties) {
        pair.Value()->ReadXML(object, reader);
    }
    // Steps back up only if this call stepped down, so the caller finds the reader where it left
    // it.
    if (entered) {
        reader->SetToParent();
    }
    return true;
}

// Opens no node for the class: the caller must have begun the one ReadXML looks for.
bool PropertyData::WriteXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer) {
    for (auto& pair : m_Properties) {
        pair.Value()->WriteXML(object, writer);
    }
    return true;
}

// The loop reads no names or count of its own, so the data must come from a table with the same
// properties in the same sorted order. Registering a new "Alpha" beside "Index" and "List" would
// make it the first one read.
bool PropertyData::ReadBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader) {
    for (auto& pair : m_Properties) {
        pair.Value()->ReadBin(object, reader);
    }
    return true;
}

bool PropertyData::WriteBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer) {
    for (auto& pair : m_Properties) {
        pair.Value()->WriteBin(object, writer);
    }
    return true;
}

} // namespace Property
