#include "framework/property/PropertyTypeScalar.h"

#include <cstdlib>

#include "framework/core/AppHooks.h"
#include "framework/core/SharedConstants.h"
#include "framework/io/BinaryReader.h"
#include "framework/io/BinaryWriter.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlWriter.h"

namespace Property {

template <class Traits> Util::String PropertyTypeScalar<Traits>::ElementName(int i) const {
    if (!IsArray()) {
        return m_Name;
    }
    Util::String name;
    name.Format("%s%d", m_Name.AsCharPtr(), i);
    return name;
}

template <class Traits>
bool PropertyTypeScalar<Traits>::WriteXML(const Core::RefCount* object,
                                          std::shared_ptr<IO::XmlWriter> writer) {
    if constexpr (Traits::HasForms) {
        for (int i = 0; i < Count(); ++i) {
            writer->BeginNode(ElementName(i));
            Traits::SetXml(*writer, Consts::KEY_VALUE.AsCharPtr(), GetValue(object, i));
            writer->EndNode();
        }
    }
    return true;
}

template <class Traits>
bool PropertyTypeScalar<Traits>::ReadElement(const Core::RefCount* object, IO::XmlReader& reader,
                                             const Util::String& element, int index) {
    if (!reader.HasNode(element)) {
        return false;
    }
    reader.SetToNode(element);
    if (reader.HasAttr(Consts::KEY_VALUE.AsCharPtr())) {
        SetValue(const_cast<Core::RefCount*>(object), Traits::GetXml(reader, Consts::KEY_VALUE.AsCharPtr()),
                 index);
    }
    reader.SetToParent();
    return true;
}

template <class Traits>
bool PropertyTypeScalar<Traits>::ReadXML(const Core::RefCount* object,
                                         std::shared_ptr<IO::XmlReader> reader) {
    if constexpr (!Traits::HasForms) {
        return false;
    } else {
        bool found = false;
        for (int i = 0; i < Count(); ++i) {
            found = ReadElement(object, *reader, ElementName(i), i) || found;
        }
        return found;
    }
}

template <class Traits>
bool PropertyTypeScalar<Traits>::WriteBin(const Core::RefCount* object,
                                          std::shared_ptr<IO::BinaryWriter> writer) {
    if constexpr (Traits::HasForms) {
        for (int i = 0; i < Count(); ++i) {
            Traits::WriteBin(*writer, GetValue(object, i));
        }
    }
    return true;
}

template <class Traits>
bool PropertyTypeScalar<Traits>::ReadBin(const Core::RefCount* object,
                                         std::shared_ptr<IO::BinaryReader> reader) {
    if constexpr (Traits::HasForms) {
        for (int i = 0; i < Count(); ++i) {
            SetValue(const_cast<Core::RefCount*>(object), Traits::ReadBin(*reader), i);
        }
    }
    return true;
}

bool PropertyTypeString::IsLocalized() const {
    int at = m_Name.FindStringIndex(Consts::KEY_LOCALIZED, 0);
    return at != -1 && at == m_Name.Length() - Consts::KEY_LOCALIZED.Length();
}

bool PropertyTypeString::ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) {
    if (!IsLocalized()) {
        if (!IsArray()) {
            return PropertyTypeScalar::ReadXML(object, reader);
        }
        bool found = false;
        for (int i = 0; i < Count(); ++i) {
            if (ReadElement(object, *reader, ElementName(i), i)) {
                found = true;
                Util::String* value = Field<Util::String>(object, i);
                Util::String ext = value->GetFileExtension();
                if (ext == "png" || ext == "jpg") {
                    *value = ConvertLocalPath(*value);
                }
            }
        }
        return found;
    }
    if (!reader->HasNode(m_Name)) {
        return false;
    }
    reader->SetToNode(m_Name);
    Util::String attribute = Consts::KEY_VALUE;
    if (!reader->HasAttr(attribute.AsCharPtr())) {
        attribute.Format("%s_%s", Consts::KEY_VALUE.AsCharPtr(), Core::GetAppLangTag());
    }
    if (reader->HasAttr(attribute.AsCharPtr())) {
        SetValue(const_cast<Core::RefCount*>(object), reader->GetString(attribute.AsCharPtr()));
    }
    reader->SetToParent();
    return true;
}

Util::String IntTraits::ToText(Value v) {
    Util::String t;
    t.Format("%d", v);
    return t;
}
void IntTraits::SetXml(IO::XmlWriter& w, const char* name, Value v) {
    w.SetInt(name, v);
}
IntTraits::Value IntTraits::GetXml(IO::XmlReader& r, const char* name) {
    return r.GetInt(name);
}
void IntTraits::WriteBin(IO::BinaryWriter& w, Value v) {
    w.WriteInt(v);
}
IntTraits::Value IntTraits::ReadBin(IO::BinaryReader& r) {
    return r.ReadInt();
}

Util::String Int64Traits::ToText(Value v) {
    Util::String t;
    t.Format("%lld", static_cast<long long>(v));
    return t;
}
// All 64 bits: a 32-bit parse would wrap large values.
Int64Traits::Value Int64Traits::FromText(const Util::String& t) {
    return std::strtoll(t.AsCharPtr(), nullptr, 10);
}

Util::String FloatTraits::ToText(Value v) {
    Util::String t;
    t.Format("%.6f", v);
    return t;
}
void FloatTraits::SetXml(IO::XmlWriter& w, const char* name, Value v) {
    w.SetFloat(name, v);
}
FloatTraits::Value FloatTraits::GetXml(IO::XmlReader& r, const char* name) {
    return r.GetFloat(name);
}
void FloatTraits::WriteBin(IO::BinaryWriter& w, Value v) {
    w.WriteFloat(v);
}
FloatTraits::Value FloatTraits::ReadBin(IO::BinaryReader& r) {
    return r.ReadFloat();
}

Util::String LongTraits::ToText(Value v) {
    Util::String t;
    t.Format("%ld", v);
    return t;
}
void LongTraits::SetXml(IO::XmlWriter& w, const char* name, Value v) {
    w.SetLong(name, v);
}
LongTraits::Value LongTraits::GetXml(IO::XmlReader& r, const char* name) {
    return r.GetLong(name);
}
void LongTraits::WriteBin(IO::BinaryWriter& w, Value v) {
    w.WriteInt(static_cast<int>(v));
}
LongTraits::Value LongTraits::ReadBin(IO::BinaryReader& r) {
    return r.ReadLong();
}

void BoolTraits::SetXml(IO::XmlWriter& w, const char* name, Value v) {
    w.SetBool(name, v);
}
BoolTraits::Value BoolTraits::GetXml(IO::XmlReader& r, const char* name) {
    return r.GetBool(name);
}
void BoolTraits::WriteBin(IO::BinaryWriter& w, Value v) {
    w.WriteBool(v);
}
BoolTraits::Value BoolTraits::ReadBin(IO::BinaryReader& r) {
    return r.ReadBool();
}

Util::String Float2Traits::ToText(const Value& v) {
    Util::String t;
    t.Format("%.6f,%.6f", v.x, v.y);
    return t;
}
void Float2Traits::SetXml(IO::XmlWriter& w, const char* name, const Value& v) {
    w.SetFloat2(name, v);
}
Float2Traits::Value Float2Traits::GetXml(IO::XmlReader& r, const char* name) {
    return r.GetFloat2(name);
}
void Float2Traits::WriteBin(IO::BinaryWriter& w, const Value& v) {
    w.WriteFloat2(v);
}
Float2Traits::Value Float2Traits::ReadBin(IO::BinaryReader& r) {
    return r.ReadFloat2();
}

Util::String Float3Traits::ToText(const Value& v) {
    Util::String t;
    t.Format("%.6f,%.6f,%.6f", v.x, v.y, v.z);
    return t;
}
void Float3Traits::SetXml(IO::XmlWriter& w, const char* name, const Value& v) {
    w.SetFloat3(name, v);
}
Float3Traits::Value Float3Traits::GetXml(IO::XmlReader& r, const char* name) {
    return r.GetFloat3(name);
}
void Float3Traits::WriteBin(IO::BinaryWriter& w, const Value& v) {
    w.WriteFloat3(v);
}
Float3Traits::Value Float3Traits::ReadBin(IO::BinaryReader& r) {
    return r.ReadFloat3();
}

Util::String Float4Traits::ToText(const Value& v) {
    Util::String t;
    t.Format("%.6f,%.6f,%.6f,%.6f", v.x, v.y, v.z, v.w);
    return t;
}
void Float4Traits::SetXml(IO::XmlWriter& w, const char* name, const Value& v) {
    w.SetFloat4(name, v);
}
Float4Traits::Value Float4Traits::GetXml(IO::XmlReader& r, const char* name) {
    return r.GetFloat4(name);
}
void Float4Traits::WriteBin(IO::BinaryWriter& w, const Value& v) {
    w.WriteFloat4(v);
}
Float4Traits::Value Float4Traits::ReadBin(IO::BinaryReader& r) {
    return r.ReadFloat4();
}

void StringTraits::SetXml(IO::XmlWriter& w, const char* name, const Value& v) {
    w.SetString(name, v);
}
StringTraits::Value StringTraits::GetXml(IO::XmlReader& r, const char* name) {
    return r.GetString(name);
}
void StringTraits::WriteBin(IO::BinaryWriter& w, const Value& v) {
    w.WriteString(v);
}
StringTraits::Value StringTraits::ReadBin(IO::BinaryReader& r) {
    return r.ReadString();
}

template class PropertyTypeScalar<IntTraits>;
template class PropertyTypeScalar<Int64Traits>;
template class PropertyTypeScalar<FloatTraits>;
template class PropertyTypeScalar<LongTraits>;
template class PropertyTypeScalar<BoolTraits>;
template class PropertyTypeScalar<Float2Traits>;
template class PropertyTypeScalar<Float3Traits>;
template class PropertyTypeScalar<Float4Traits>;
template class PropertyTypeScalar<StringTraits>;
template class PropertyTypeScalar<PtrTraits>;

} // namespace Property
