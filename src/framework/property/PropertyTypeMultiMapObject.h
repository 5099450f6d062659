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

// A map of maps, Util::Map<K1, Util::Map<K2, std::shared_ptr<V>>>. In XML: one element per inner entry
// with the attributes "key" (outer) and "step" (inner). A repeated key and step replaces the earlier
// value, with a warning.
template <class K1, class K2, class V> class PropertyTypeMultiMapObject : public PropertyTypeBase {
public:
    using Inner = Util::Map<K2, std::shared_ptr<V>>;
    using Member = Util::Map<K1, Inner>;

    PropertyTypeMultiMapObject(const Util::String& name, unsigned offset)
        : PropertyTypeBase(name, offset, static_cast<int>(sizeof(Member)), Util::Variant::Void) {
        SetDynamicData(true);
    }

    void SetValueType(Util::Variant::Type type) { m_ValueType = type; }
    Util::Variant::Type GetValueType() const { return m_ValueType; }
    Member& GetMember(const Core::RefCount* object) const { return *Field<Member>(object); }

    bool SetValue(const Core::RefCount* object, const Util::String& keyText, const Util::String& stepText,
                  const std::shared_ptr<V>& value) {
        if (object == nullptr) {
            return false;
        }
        Member& member = GetMember(object);
        K1 key = detail::KeyText<K1>::FromText(keyText);
        if (!member.Contains(key)) {
            member.Add(key, Inner());
        }
        Inner& inner = member[key];
        K2 step = detail::KeyText<K2>::FromText(stepText);
        int index = inner.FindIndex(step);
        if (index != -1) {
            inner.ValueAtIndex(index) = value;
            g_warning("PropertyTypeMultiMapObject<T1,T2,VALUE>::SetValue : Contain Data %s, %s\n",
                      keyText.AsCharPtr(), stepText.AsCharPtr());
        } else {
            inner.Add(step, value);
        }
        return true;
    }

    Util::String GetValueWithString(Core::RefCount*) override { return Util::String(); }
    void SetValueWithString(Core::RefCount*, Util::String&) override {}

    bool ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) override {
        if (!reader->HasNode(m_Name) || !reader->SetToFirstChild(m_Name)) {
            return true;
        }
        do {
            Util::String key = reader->GetString("key");
            Util::String step = reader->GetString("step");
            Util::String className = m_Name;
            if (reader->SetToFirstChild()) {
                className = reader->GetCurrentNodeName();
                reader->SetToParent();
            }
            std::shared_ptr<V> value = detail::CreateAs<V>(className);
            if (value == nullptr) {
                g_error("PropertyTypeMultiMapObject<T1,T2,VALUE>::ReadXML - Invalid Type %s",
                        className.AsCharPtr());
                continue;
            }
            Propoerty::PropertyUtil::ReadObjectFromXML(value.get(), reader);
            SetValue(object, key, step, value);
        } while (reader->SetToNextChild(m_Name));
        return true;
    }

    bool WriteXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer) override {
        for (const auto& outer : GetMember(object)) {
            for (const auto& inner : outer.Value()) {
                writer->BeginNode(m_Name);
                writer->SetString("key", detail::KeyText<K1>::ToText(outer.Key()));
                writer->SetString("step", detail::KeyText<K2>::ToText(inner.Key()));
                if (m_ValueType == Util::Variant::Object) {
                    Propoerty::PropertyUtil::WriteObjectToXML(inner.Value().get(), writer);
                }
                writer->EndNode();
            }
        }
        return true;
    }

    bool WriteBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer) override {
        const Member& member = GetMember(object);
        writer->WriteInt(member.Size());
        for (const auto& outer : member) {
            writer->WriteString(detail::KeyText<K1>::ToText(outer.Key()));
            writer->WriteInt(outer.Value().Size());
            for (const auto& inner : outer.Value()) {
                writer->WriteString(detail::KeyText<K2>::ToText(inner.Key()));
                Propoerty::PropertyUtil::WriteObjectToBin(inner.Value().get(), writer);
            }
        }
        return true;
    }

    bool ReadBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader) override {
        int outerCount = reader->ReadInt();
        for (int i = 0; i < outerCount && !reader->Eof(); ++i) {
            Util::String key = reader->ReadString();
            int innerCount = reader->ReadInt();
            for (int j = 0; j < innerCount && !reader->Eof(); ++j) {
                Util::String step = reader->ReadString();
                std::shared_ptr<V> value = V::Create();
                Propoerty::PropertyUtil::ReadObjectFromBin(value.get(), reader);
                SetValue(object, key, step, value);
            }
        }
        return true;
    }

private:
    Util::Variant::Type m_ValueType = Util::Variant::Object;
};

} // namespace Property
