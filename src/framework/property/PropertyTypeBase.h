#pragma once

#include <memory>

#include "framework/core/RefCount.h"
#include "framework/util/String.h"
#include "framework/util/Variant.h"

namespace IO {
class Stream;
class BinaryReader;
class BinaryWriter;
class XmlReader;
class XmlWriter;
} // namespace IO

namespace Property {

// One entry of a class's property table: a field's name (also its XML element name), where it lies in
// the object and how to convert it to text, to XML and to the binary form. The object pointer handed
// to every operation is the object's Core::RefCount base; the field lies at the stored offset from it.
class PropertyTypeBase {
public:
    PropertyTypeBase(const Util::String& name, unsigned offset, int size, Util::Variant::Type type);
    virtual ~PropertyTypeBase();

    virtual const Util::String& GetHelp() const { return m_Help; }
    virtual void SetHelp(const Util::String& help) { m_Help = help; }
    virtual Util::String GetValueWithString(Core::RefCount* object) = 0;
    virtual void SetValueWithString(Core::RefCount* object, Util::String& text) = 0;
    // Stream forms of their own: none, reported as done.
    virtual bool Write(const Core::RefCount*, IO::Stream&) { return true; }
    virtual bool WriteBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer) = 0;
    virtual bool WriteXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer) = 0;
    virtual bool Read(const Core::RefCount*, const IO::Stream&) { return true; }
    virtual bool ReadBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader) = 0;
    virtual bool ReadXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader) = 0;

    const Util::String& GetName() const { return m_Name; }
    Util::Variant::Type GetType() const { return m_Type; }
    unsigned GetOffset() const { return m_Offset; }
    int GetSize() const { return m_Size; }
    void SetType(Util::Variant::Type type) { m_Type = type; }
    void SetDynamicData(bool on) { m_DynamicData = on; }
    bool GetDynamicData() const { return m_DynamicData; }
    void SetFixedArraySize(int size) { m_FixedArraySize = size; }
    int GetFixedArraySize() const { return m_FixedArraySize; }

protected:
    // The field of type T at the stored offset (element `index` of a fixed array).
    template <class T> T* Field(const Core::RefCount* object, int index = 0) const {
        auto* base = reinterpret_cast<unsigned char*>(const_cast<Core::RefCount*>(object));
        return reinterpret_cast<T*>(base + m_Offset + static_cast<size_t>(index) * sizeof(T));
    }

    Util::String m_Name;
    Util::String m_Help;
    unsigned m_Offset;
    int m_Size;
    Util::Variant::Type m_Type;
    bool m_DynamicData = false;
    int m_FixedArraySize = -1;
};

// The offset of a member from the class's Core::RefCount base, as property registrations take it.
template <class C, class M> unsigned OffsetOf(M C::*member) {
    alignas(C) static unsigned char storage[sizeof(C)];
    C* object = reinterpret_cast<C*>(storage);
    auto* base = reinterpret_cast<unsigned char*>(static_cast<Core::RefCount*>(object));
    auto* field = reinterpret_cast<unsigned char*>(&(object->*member));
    return static_cast<unsigned>(field - base);
}

} // namespace Property

#define PROPERTY_OFFSET(type, member) Property::OffsetOf(&type::member)
