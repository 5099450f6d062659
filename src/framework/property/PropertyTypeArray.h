/*
 * Describes an array member of plain values and converts it to and from XML attributes or a
 * counted run of strings. Both forms pass each value through KeyText as text, so an int is stored
 * as its decimal digits. The array is reached through the offset given at registration.
 */
#pragma once

#include "framework/io/BinaryReader.h"
#include "framework/io/BinaryWriter.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlWriter.h"
#include "framework/property/ContainerSupport.h"
#include "framework/property/PropertyTypeBase.h"
#include "framework/util/Array.h"

namespace Property {

// A Util::Array<T> of plain values (int or Util::String). In XML: one element whose attributes value_0,
// value_1, ... hold the values; reading stops at the first missing index.
template <class T> class PropertyTypeArray : public PropertyTypeBase {
public:
    using Member = Util::Array<T>;

    PropertyTypeArray(const Util::String& name, unsigned offset)
        : PropertyTypeBase(name, offset, static_cast<int>(sizeof(Member)), Util::Variant::Void) {
        SetDynamicData(true);
    }

    // Gives a writable array even from a const object, which is how the readers fill it. The
    // offset must be that of a Util::Array<T>.
    Member& GetMember(const Core::RefCount* object) const { return *Field<Member>(object); }

    // An array has no single-string form: reading gives an empty string and setting does nothing.
    Util::String GetValueWithString(Core::RefCount*) override { return Util::String(); }
    void SetValueWithString(Core::RefCount*, Util::String&) override {}

    bool ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) override {
        // A missing node counts as success and leaves the array as it was.
        if (!reader->HasNode(m_Name)) {
            return true;
        }
        reader->SetToNode(m_Name);
        // The attributes carry no count, so with value_0, value_1 and value_3 present two values
        // are read.
        for (int i = 0;; ++i) {
            Util::String attribute = AttributeName(i);
            if (!reader->HasAttr(attribute.AsCharPtr())) {
                break;
            }
            T value = detail::KeyText<T>::FromText(reader->GetString(attribute.AsCharPtr()));
            if (object != nullptr) {
                GetMember(object).Insert(i, value);
            }
        }
        reader->SetToParent();
        return true;
    }

    bool WriteXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer) override {
        const Member& member = GetMember(object);
        // An empty array still writes its node, without attributes.
        writer->BeginNode(m_Name);
        for (int i = 0; i < member.Size(); ++i) {
            writer->SetString(AttributeName(i).AsCharPtr(), detail::KeyText<T>::ToText(member[i]));
        }
        writer->EndNode();
        return true;
    }

    bool WriteBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer) override {
        const Member& member = GetMember(object);
        // The count goes first, so that ReadBin knows where the array ends: {7, 12} becomes 2,
        // "7", "12".
        writer->WriteInt(member.Size());
        for (const T& value : member) {
            writer->WriteString(detail::KeyText<T>::ToText(value));
        }
        return true;
    }

    bool ReadBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader) override {
        int count = reader->ReadInt();
        // The count comes from the data: the end of the data ends the read whatever it says.
        for (int i = 0; i < count && !reader->Eof(); ++i) {
            T value = detail::KeyText<T>::FromText(reader->ReadString());
            // With no object the value is still read and then dropped, which keeps the reader in
            // step for whatever follows.
            if (object != nullptr) {
                GetMember(object).Insert(i, value);
            }
        }
        return true;
    }

private:
    static Util::String AttributeName(int i) {
        Util::String name;
        // Reader and writer both take the name from here, so they agree: index 2 gives value_2.
        name.Format("%s_%d", "value", i);
        return name;
    }
};

} // namespace Property
