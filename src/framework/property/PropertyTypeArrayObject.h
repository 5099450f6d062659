#pragma once

#include "framework/io/BinaryReader.h"
#include "framework/io/BinaryWriter.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlWriter.h"
#include "framework/property/ContainerSupport.h"
#include "framework/property/PropertyTypeBase.h"
#include "framework/property/PropertyUtil.h"
#include "framework/util/Array.h"

namespace Property {

// A Util::Array<std::shared_ptr<T>> of reflected objects. In XML: one element per object, holding the
// object's class element; an entry naming no known class of T is skipped.
template <class T> class PropertyTypeArrayObject : public PropertyTypeBase {
public:
    using Member = Util::Array<std::shared_ptr<T>>;

    PropertyTypeArrayObject(const Util::String& name, unsigned offset)
        : PropertyTypeBase(name, offset, static_cast<int>(sizeof(Member)), Util::Variant::Object) {
        SetDynamicData(true);
    }

    Member& GetMember(const Core::RefCount* object) const { return *Field<Member>(object); }

    // The address of the first element's object; an empty text for an empty array.
    Util::String GetValueWithString(Core::RefCount* object) override {
        if (object == nullptr || GetMember(object).IsEmpty()) {
            return Util::String();
        }
        return Util::String::FromPtr(GetMember(object)[0].get());
    }
    void SetValueWithString(Core::RefCount*, Util::String&) override {}

    bool ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) override {
        if (!reader->HasNode(m_Name) || !reader->SetToFirstChild(m_Name)) {
            return true;
        }
        do {
            Util::String className;
            if (reader->SetToFirstChild()) {
                className = reader->GetCurrentNodeName();
                reader->SetToParent();
            }
            // An entry without a class element, or naming no class of T, is skipped on its own.
            std::shared_ptr<T> element = className.IsEmpty() ? nullptr : detail::CreateAs<T>(className);
            if (element != nullptr) {
                Propoerty::PropertyUtil::ReadObjectFromXML(element.get(), reader);
                if (object != nullptr) {
                    GetMember(object).Append(element);
                }
            }
        } while (reader->SetToNextChild(m_Name));
        return true;
    }

    bool WriteXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer) override {
        for (const std::shared_ptr<T>& element : GetMember(object)) {
            writer->BeginNode(m_Name);
            Propoerty::PropertyUtil::WriteObjectToXML(element.get(), writer);
            writer->EndNode();
        }
        return true;
    }

    bool WriteBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer) override {
        const Member& member = GetMember(object);
        writer->WriteInt(member.Size());
        for (const std::shared_ptr<T>& element : member) {
            writer->WriteString(element->GetRtti()->GetName());
            Propoerty::PropertyUtil::WriteObjectToBin(element.get(), writer);
        }
        return true;
    }

    bool ReadBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader) override {
        int count = reader->ReadInt();
        for (int i = 0; i < count && !reader->Eof(); ++i) {
            std::shared_ptr<T> element = detail::CreateAs<T>(reader->ReadString());
            if (element == nullptr) {
                // The bytes of an unknown class cannot be stepped over: the rest is not read.
                break;
            }
            Propoerty::PropertyUtil::ReadObjectFromBin(element.get(), reader);
            if (object != nullptr) {
                GetMember(object).Append(element);
            }
        }
        return true;
    }
};

} // namespace Property
