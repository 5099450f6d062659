#pragma once

#include <cstdint>

#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/property/PropertyTypeBase.h"

namespace Property {

// The descriptor of a plain field: one value, or a fixed array of values where the type allows it.
// Traits give the field type, its text form and its XML and binary forms.
template <class Traits> class PropertyTypeScalar : public PropertyTypeBase {
public:
    using Value = typename Traits::Value;

    PropertyTypeScalar(const Util::String& name, unsigned offset)
        : PropertyTypeBase(name, offset, static_cast<int>(sizeof(Value)), Traits::Code) {}

    Value GetValue(const Core::RefCount* object, int index = 0) const { return *Field<Value>(object, index); }
    bool SetValue(Core::RefCount* object, const Value& value, int index = 0) {
        if (object == nullptr) {
            return false;
        }
        if constexpr (Traits::Stores) {
            *Field<Value>(object, index) = value;
        }
        return true;
    }

    Util::String GetValueWithString(Core::RefCount* object) override {
        return object ? Traits::ToText(GetValue(object)) : Util::String();
    }
    void SetValueWithString(Core::RefCount* object, Util::String& text) override {
        Value value = Traits::FromText(text);
        if (object != nullptr) {
            SetValue(object, value);
        }
    }

    bool WriteXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer) override;
    bool ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) override;
    bool WriteBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer) override;
    bool ReadBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader) override;

protected:
    // A single value, or n of them for a fixed array where the type has arrays.
    int Count() const { return Traits::FixedArrays && m_FixedArraySize > 0 ? m_FixedArraySize : 1; }
    bool IsArray() const { return Traits::FixedArrays && m_FixedArraySize > 0; }
    Util::String ElementName(int i) const;
    bool ReadElement(const Core::RefCount* object, IO::XmlReader& reader, const Util::String& element,
                     int index);
};

struct IntTraits {
    using Value = int32_t;
    static constexpr Util::Variant::Type Code = Util::Variant::Int;
    static constexpr bool FixedArrays = true, HasForms = true, Stores = true;
    static Util::String ToText(Value v);
    static Value FromText(const Util::String& t) { return t.AsInt(); }
    static void SetXml(IO::XmlWriter& w, const char* name, Value v);
    static Value GetXml(IO::XmlReader& r, const char* name);
    static void WriteBin(IO::BinaryWriter& w, Value v);
    static Value ReadBin(IO::BinaryReader& r);
};

struct Int64Traits {
    using Value = int64_t;
    static constexpr Util::Variant::Type Code = Util::Variant::Int64;
    static constexpr bool FixedArrays = false, HasForms = false, Stores = true;
    static Util::String ToText(Value v);
    static Value FromText(const Util::String& t);
    static void SetXml(IO::XmlWriter&, const char*, Value) {}
    static Value GetXml(IO::XmlReader&, const char*) { return 0; }
    static void WriteBin(IO::BinaryWriter&, Value) {}
    static Value ReadBin(IO::BinaryReader&) { return 0; }
};

struct FloatTraits {
    using Value = float;
    static constexpr Util::Variant::Type Code = Util::Variant::Float;
    static constexpr bool FixedArrays = true, HasForms = true, Stores = true;
    static Util::String ToText(Value v);
    static Value FromText(const Util::String& t) { return t.AsFloat(); }
    static void SetXml(IO::XmlWriter& w, const char* name, Value v);
    static Value GetXml(IO::XmlReader& r, const char* name);
    static void WriteBin(IO::BinaryWriter& w, Value v);
    static Value ReadBin(IO::BinaryReader& r);
};

// The field is a long; its text and XML forms are decimal and its binary form is 32 bits.
struct LongTraits {
    using Value = long;
    static constexpr Util::Variant::Type Code = Util::Variant::Long;
    static constexpr bool FixedArrays = true, HasForms = true, Stores = true;
    static Util::String ToText(Value v);
    static Value FromText(const Util::String& t) { return t.AsInt(); }
    static void SetXml(IO::XmlWriter& w, const char* name, Value v);
    static Value GetXml(IO::XmlReader& r, const char* name);
    static void WriteBin(IO::BinaryWriter& w, Value v);
    static Value ReadBin(IO::BinaryReader& r);
};

struct BoolTraits {
    using Value = bool;
    static constexpr Util::Variant::Type Code = Util::Variant::Bool;
    static constexpr bool FixedArrays = true, HasForms = true, Stores = true;
    static Util::String ToText(Value v) { return v ? "true" : "false"; }
    static Value FromText(const Util::String& t) { return t.AsBool(); }
    static void SetXml(IO::XmlWriter& w, const char* name, Value v);
    static Value GetXml(IO::XmlReader& r, const char* name);
    static void WriteBin(IO::BinaryWriter& w, Value v);
    static Value ReadBin(IO::BinaryReader& r);
};

struct Float2Traits {
    using Value = Math::float2;
    static constexpr Util::Variant::Type Code = Util::Variant::Float2;
    static constexpr bool FixedArrays = true, HasForms = true, Stores = true;
    static Util::String ToText(const Value& v);
    static Value FromText(const Util::String& t) { return t.AsFloat2(); }
    static void SetXml(IO::XmlWriter& w, const char* name, const Value& v);
    static Value GetXml(IO::XmlReader& r, const char* name);
    static void WriteBin(IO::BinaryWriter& w, const Value& v);
    static Value ReadBin(IO::BinaryReader& r);
};

struct Float3Traits {
    using Value = Math::float3;
    static constexpr Util::Variant::Type Code = Util::Variant::Float3;
    static constexpr bool FixedArrays = false, HasForms = true, Stores = true;
    static Util::String ToText(const Value& v);
    static Value FromText(const Util::String& t) { return t.AsFloat3(); }
    static void SetXml(IO::XmlWriter& w, const char* name, const Value& v);
    static Value GetXml(IO::XmlReader& r, const char* name);
    static void WriteBin(IO::BinaryWriter& w, const Value& v);
    static Value ReadBin(IO::BinaryReader& r);
};

struct Float4Traits {
    using Value = Math::float4;
    static constexpr Util::Variant::Type Code = Util::Variant::Float4;
    static constexpr bool FixedArrays = false, HasForms = true, Stores = true;
    static Util::String ToText(const Value& v);
    static Value FromText(const Util::String& t) { return t.AsFloat4(); }
    static void SetXml(IO::XmlWriter& w, const char* name, const Value& v);
    static Value GetXml(IO::XmlReader& r, const char* name);
    static void WriteBin(IO::BinaryWriter& w, const Value& v);
    static Value ReadBin(IO::BinaryReader& r);
};

struct StringTraits {
    using Value = Util::String;
    static constexpr Util::Variant::Type Code = Util::Variant::String;
    static constexpr bool FixedArrays = true, HasForms = true, Stores = true;
    static Util::String ToText(const Value& v) { return v; }
    static Value FromText(const Util::String& t) { return t; }
    static void SetXml(IO::XmlWriter& w, const char* name, const Value& v);
    static Value GetXml(IO::XmlReader& r, const char* name);
    static void WriteBin(IO::BinaryWriter& w, const Value& v);
    static Value ReadBin(IO::BinaryReader& r);
};

// A pointer field is shown as an address; nothing is ever stored into it.
struct PtrTraits {
    using Value = void*;
    static constexpr Util::Variant::Type Code = Util::Variant::Object;
    static constexpr bool FixedArrays = false, HasForms = false, Stores = false;
    static Util::String ToText(Value v) { return Util::String::FromPtr(v); }
    static Value FromText(const Util::String& t) { return reinterpret_cast<void*>(t.AsPtr()); }
    static void SetXml(IO::XmlWriter&, const char*, Value) {}
    static Value GetXml(IO::XmlReader&, const char*) { return nullptr; }
    static void WriteBin(IO::BinaryWriter&, Value) {}
    static Value ReadBin(IO::BinaryReader&) { return nullptr; }
};

class PropertyTypeInt : public PropertyTypeScalar<IntTraits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;
};
class PropertyTypeInt64 : public PropertyTypeScalar<Int64Traits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;
};
class PropertyTypeFloat : public PropertyTypeScalar<FloatTraits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;
};
class PropertyTypeLong : public PropertyTypeScalar<LongTraits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;
};
class PropertyTypeBool : public PropertyTypeScalar<BoolTraits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;
};
class PropertyTypeFloat2 : public PropertyTypeScalar<Float2Traits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;
};
class PropertyTypeFloat3 : public PropertyTypeScalar<Float3Traits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;
};
class PropertyTypeFloat4 : public PropertyTypeScalar<Float4Traits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;
};
class PropertyTypePtr : public PropertyTypeScalar<PtrTraits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;
};

// Strings add the localised reading: a property whose name ends in "_g" reads the attribute "value",
// or else "value_" followed by the application's language tag.
class PropertyTypeString : public PropertyTypeScalar<StringTraits> {
public:
    using PropertyTypeScalar::PropertyTypeScalar;

    bool ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) override;
    bool IsLocalized() const;
    // Image paths of string arrays pass through here; they are used as they are.
    static Util::String ConvertLocalPath(const Util::String& path) { return path; }
};

extern template class PropertyTypeScalar<IntTraits>;
extern template class PropertyTypeScalar<Int64Traits>;
extern template class PropertyTypeScalar<FloatTraits>;
extern template class PropertyTypeScalar<LongTraits>;
extern template class PropertyTypeScalar<BoolTraits>;
extern template class PropertyTypeScalar<Float2Traits>;
extern template class PropertyTypeScalar<Float3Traits>;
extern template class PropertyTypeScalar<Float4Traits>;
extern template class PropertyTypeScalar<StringTraits>;
extern template class PropertyTypeScalar<PtrTraits>;

} // namespace Property
