/*
 * Provides small reflected classes and the helpers that carry them to XML or binary text and back,
 * entirely in memory. A write opens a writer on a memory stream, stores the object, closes the
 * writer and then copies the bytes out. A read goes the other way: MemoryOf puts the bytes into a
 * stream, and a reader opened on it fills an object. The helpers are inline because more than one
 * test source includes this header.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/core/RefCount.h"
#include "framework/io/BinaryReader.h"
#include "framework/io/BinaryWriter.h"
#include "framework/io/MemoryStream.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlWriter.h"
#include "framework/property/PropertyData.h"
#include "framework/property/PropertyUtil.h"

// Reflected classes with properties of every kind, for the property tests.
namespace property_test {

class Base : public Core::RefCount {
    CORE_DECLARE_CLASS(Base)
    PROPERTY_DECLARE_TABLE()
public:
    int m_Shared = 0;
};

// Holds a member for each kind of scalar property. The initial values matter, since a field whose
// element is missing from the XML keeps what it had.
class Scalars : public Base {
    CORE_DECLARE_CLASS(Scalars)
    PROPERTY_DECLARE_TABLE()
public:
    int m_b = 0;
    bool m_A = false;
    Util::String m_a;
    float m_Float = 0;
    long m_Long = 0;
    int64_t m_Int64 = 0;
    Math::float2 m_F2;
    Math::float3 m_F3;
    Math::float4 m_F4;
    // One property covers the three ints; its registration repeats the length.
    int m_Fixed[3] = {0, 0, 0};
    Util::String m_Title;
    Util::String m_Mid;
    void* m_Ptr = nullptr;
};

class Row : public Core::RefCount {
    CORE_DECLARE_CLASS(Row)
    PROPERTY_DECLARE_TABLE()
public:
    int m_Value = 0;
};

// Lets the tests name a derived class in the XML where a Row is expected.
class SpecialRow : public Row {
    CORE_DECLARE_CLASS(SpecialRow)
};

// Can be created by name but is not a Row, so containers of Row have to leave it out.
class Unrelated : public Core::RefCount {
    CORE_DECLARE_CLASS(Unrelated)
};

class Lists : public Core::RefCount {
    CORE_DECLARE_CLASS(Lists)
    PROPERTY_DECLARE_TABLE()
public:
    Util::Array<int> m_Ints;
    Util::Array<Util::String> m_Strings;
    Util::Array<std::shared_ptr<Row>> m_Rows;
    Util::Map<int, std::shared_ptr<Row>> m_ByIndex;
    Util::Map<Util::String, std::shared_ptr<Row>> m_ByKey;
    // Outer key first, then step: m_BySteps[7][0] is the row for key 7, step 0.
    Util::Map<int, Util::Map<int, std::shared_ptr<Row>>> m_BySteps;
};

} // namespace property_test

// The stream is closed after writing and keeps its bytes, so that a reader can open it again for
// itself. The size is passed as an int, which limits the text to that range.
inline std::shared_ptr<IO::MemoryStream> MemoryOf(const std::string& bytes) {
    auto s = IO::MemoryStream::Create();
    s->SetAccessMode(IO::Stream::WriteAccess);
    s->Open();
    s->Write(bytes.data(), static_cast<int>(bytes.size()));
    s->Close();
    return s;
}

// Built from pointer and size, not as a C string, so zero bytes inside binary data are kept.
inline std::string TextOf(IO::MemoryStream& s) {
    return std::string(reinterpret_cast<char*>(s.GetRawPointer()), s.GetSize());
}

// The result of Open is not checked; callers pass well-formed text with a single root element.
inline std::shared_ptr<IO::XmlReader> OpenXml(const std::string& text) {
    auto r = IO::XmlReader::Create();
    r->SetStream(MemoryOf(text));
    r->Open();
    return r;
}

// The stream is kept in a local so that its bytes can be copied after the writer has been closed.
inline std::string ToXml(const Core::RefCount& object) {
    auto stream = IO::MemoryStream::Create();
    auto w = IO::XmlWriter::Create();
    w->SetStream(stream);
    w->Open();
    Propoerty::PropertyUtil::WriteObjectToXML(&object, w);
    w->Close();
    return TextOf(*stream);
}

inline std::string ToBin(const Core::RefCount& object) {
    auto stream = IO::MemoryStream::Create();
    auto w = IO::BinaryWriter::Create();
    w->SetStream(stream);
    w->Open();
    Propoerty::PropertyUtil::WriteObjectToBin(&object, w);
    w->Close();
    return TextOf(*stream);
}

// Fills an object the caller has already created, because the binary form holds values without a
// class name.
inline void FromBin(Core::RefCount& object, const std::string& bytes) {
    auto r = IO::BinaryReader::Create();
    r->SetStream(MemoryOf(bytes));
    r->Open();
    Propoerty::PropertyUtil::ReadObjectFromBin(&object, r);
}
