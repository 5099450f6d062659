/*
 * Reads, writes and looks up properties by following an object's Rtti chain from its own class up
 * through the parents and handing each property table on the way to a small visitor. Reading and
 * writing share that one walk, so both meet the tables in the same order.
 */
#include "framework/property/PropertyUtil.h"

#include "framework/core/RefCount.h"
#include "framework/io/XmlWriter.h"
#include "framework/property/PropertyData.h"

namespace Propoerty {

namespace {

// Each class level with a property table, most-derived first.
template <class Visit> void ForEachLevel(const Core::RefCount* object, Visit visit) {
    for (const Core::Rtti* rtti = object->GetRtti(); rtti != nullptr; rtti = rtti->GetParent()) {
        // dynamic_cast gives null for a null pointer as well as for a table of another type, so
        // such a level is skipped and the walk goes on to its parent.
        if (auto* table = dynamic_cast<Property::PropertyData*>(rtti->GetPropertyTable())) {
            visit(*table);
        }
    }
}

} // namespace

bool PropertyUtil::ReadObjectFromXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) {
    if (object == nullptr || reader == nullptr) {
        return false;
    }
    bool all = true;
    // ReadXML stands before && so that it still runs after an earlier level has failed; with the
    // operands swapped, one false would keep the remaining levels from being read.
    ForEachLevel(object, [&](Property::PropertyData& table) { all = table.ReadXML(object, reader) && all; });
    return all;
}

bool PropertyUtil::WriteObjectToXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer) {
    if (object == nullptr || writer == nullptr) {
        return false;
    }
    writer->BeginNode(object->GetRtti()->GetName());
    ForEachLevel(object, [&](Property::PropertyData& table) { table.WriteXML(object, writer); });
    writer->EndNode();
    return true;
}

bool PropertyUtil::ReadObjectFromBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader) {
    if (object == nullptr || reader == nullptr) {
        return false;
    }
    ForEachLevel(object, [&](Property::PropertyData& table) { table.ReadBin(object, reader); });
    return true;
}

bool PropertyUtil::WriteObjectToBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer) {
    if (object == nullptr || writer == nullptr) {
        return false;
    }
    ForEachLevel(object, [&](Property::PropertyData& table) { table.WriteBin(object, writer); });
    return true;
}

Property::PropertyTypeBase* PropertyUtil::GetPropertyByName(const Core::RefCount* object, Util::String name) {
    if (object == nullptr) {
        return nullptr;
    }
    Property::PropertyTypeBase* found = nullptr;
    ForEachLevel(object, [&](Property::PropertyData& table) {
        // The visitor cannot stop the walk, so this test keeps a parent's property of the same
        // name from replacing the more derived one.
        if (found == nullptr) {
            found = table.GetProperty(name);
        }
    });
    return found;
}

} // namespace Propoerty
