#pragma once

#include "framework/core/Log.h"
#include "framework/io/BinaryReader.h"
#include "framework/io/BinaryWriter.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlWriter.h"
#include "framework/property/ContainerSupport.h"
#include "framework/property/PropertyTypeBase.h"
#include "framework/property/PropertyUtil.h"
#include "framework/util/Map.h"

namespace Property {

// A Util::Map<K, std::shared_ptr<V>> (K = int or Util::String). In XML: one element per entry with the
// attribute "key", holding the value's class element. A key already present keeps its first value.
template <class K, class V> class PropertyTypeMapObject : public PropertyTypeBase {
public:
    using Member = Util::Map<K, std::shared_ptr<V>>;

    PropertyTypeMapObject(const Util::String& name, unsigned offset)
        : PropertyTypeBase(name, offset, static_cast<int>(sizeof(Member)), Util::Variant::Void) {
        SetDynamicData(true);
    }

    void SetValueType(Util::Variant::Type type) { m_ValueType = type; }
    Util::Variant::Type GetValueType() const { return m_ValueType; }
    Member& GetMember(const Core::RefCount* object) const { return *Field<Member>(object); }

    bool SetValue(const Core::RefCount* object, const Util::String& keyText,
                  const std::shared_ptr<V>& value) {
        if (object == nullptr) {
            return false;
        }
        K key = detail::KeyText<K>::FromText(keyText);
        Member& member = GetMember(object);
        if (!member.Contains(key)) {
            member.Add(key, value);
        }
        return true;
    }

    Util::String GetValueWithString(Core::RefCount*) override { return "0"; }
    void SetValueWithString(Core::RefCount*, Util::String&) override {}

    bool ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) override {
        if (!reader->HasNode(m_Name) || !reader->SetToFirstChild(m_Name)) {
            return true;
        }
        do {
            Util::String key = reader->GetString("key");
            Util::String className = m_Name;
            if (reader->SetToFirstChild()) {
                className = reader->GetCurrentNodeName();
                reader->SetToParent();
            }
            std::shared_ptr<V> value = detail::CreateAs<V>(className);
            if (value == nullptr) {
                g_error("PropertyTypeMapObject<T,VALUE>::ReadXML - Inv alid Type %s", className.AsCharPtr());
                continue;
            }
            Propoerty::PropertyUtil::ReadObjectFromXML(value.get(), reader);
            SetValue(object, key, value);
        } while (reader->SetToNextChild(m_Name));
        return true;
    }

    bool WriteXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer) override {
        for (const auto& pair : GetMember(object)) {
            writer->BeginNode(m_Name);
            writer->SetString("key", detail::KeyText<K>::ToText(pair.Key()));
            if (m_ValueType == Util::Variant::Object) {
                Propoerty::PropertyUtil::WriteObjectToXML(pair.Value().get(), writer);
            }
            writer->EndNode();
        }
        return true;
    }

    bool WriteBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer) override {
        const Member& member = GetMember(object);
        writer->WriteInt(member.Size());
        for (const auto& pair : member) {
            writer->WriteString(detail::KeyText<K>::ToText(pair.Key()));
            Propoerty::PropertyUtil::WriteObjectToBin(pair.Value().get(), writer);
        }
        return true;
    }

    bool ReadBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader) override {
        int count = reader->ReadInt();
        for (int i = 0; i < count && !reader->Eof(); ++i) {
            Util::String key = reader->ReadString();
            std::shared_ptr<V> value = V::Create();
            Propoerty::PropertyUtil::ReadObjectFromBin(value.get(), reader);
            SetValue(object, key, value);
        }
        return true;
    }

private:
    Util::Variant::Type m_ValueType = Util::Variant::Object;
};

} // namespace Property
