/*
 * Declares the reader that turns an XML stream into a tree and gives typed access to it. Open must
 * succeed before navigation or reading yields anything, and Close ends the life of the tree. The
 * moving methods change one shared position, so each getter depends on the moves made before it.
 */
#pragma once

#include <memory>

#include "framework/io/StreamReader.h"
#include "framework/io/XmlDocument.h"
#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/math/matrix44.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"

namespace IO {

// Reads an XML document from a stream: Open parses all of it, then the reader walks the tree with a
// current element and reads its attributes as typed values. A reader whose Open failed has no current
// element: it finds no node and gives empty values.
class XmlReader : public StreamReader {
    CORE_DECLARE_CLASS(XmlReader)
public:
    ~XmlReader() override;

    bool Open() override;
    void Close() override;

    // The node belongs to the reader's document and dies with it on Close.
    const tinyxml2::XMLNode* FindNode(const Util::String& path) const;
    bool HasNode(const Util::String& path) const { return FindNode(path) != nullptr; }
    void SetToNode(const Util::String& path);
    bool SetToFirstChild(const Util::String& name = Util::String());
    // Returning false also moves the reader to the parent element, unless it stands on the root.
    bool SetToNextChild(const Util::String& name = Util::String());
    bool SetToParent();
    Util::String GetCurrentNodeName() const;
    Util::String GetCurrentNodePath() const;

    bool HasAttr(const char* name) const;
    Util::Array<Util::String> GetAttrs() const;
    // A missing attribute logs an error and gives an empty string; the typed getters below then
    // convert that empty string.
    Util::String GetString(const char* name) const;
    bool GetBool(const char* name) const { return GetString(name).AsBool(); }
    int GetInt(const char* name) const { return GetString(name).AsInt(); }
    long GetLong(const char* name) const { return GetString(name).AsLong(); }
    float GetFloat(const char* name) const { return GetString(name).AsFloat(); }
    Math::float2 GetFloat2(const char* name) const;
    Math::float3 GetFloat3(const char* name) const;
    Math::float4 GetFloat4(const char* name) const;
    Math::matrix44 GetMatrix44(const char* name) const;

    // The fallback is returned when the attribute is missing or there is no current element.
    Util::String GetOptString(const char* name, const Util::String& fallback) const;
    bool GetOptBool(const char* name, bool fallback) const;
    int GetOptInt(const char* name, int fallback) const;
    float GetOptFloat(const char* name, float fallback) const;
    Math::float2 GetOptFloat2(const char* name, const Math::float2& fallback) const;
    Math::float3 GetOptFloat3(const char* name, const Math::float3& fallback) const;
    Math::float4 GetOptFloat4(const char* name, const Math::float4& fallback) const;
    Math::matrix44 GetOptMatrix44(const char* name, const Math::matrix44& fallback) const;

    bool HasContent() const;
    Util::String GetContent() const;

    const tinyxml2::XMLElement* GetCurrentElement() const { return m_pCurrent; }
    // Tells about the open document; after Close or a failed Open it is false.
    bool HadByteOrderMark() const { return m_pDocument && m_pDocument->HadByteOrderMark(); }

private:
    // Points into the tree owned by m_pDocument, so it must be cleared or set again whenever that
    // document is replaced or reset.
    tinyxml2::XMLElement* m_pCurrent = nullptr;
    std::unique_ptr<extra::tinyxml2::XMLDocument> m_pDocument;
};

} // namespace IO
