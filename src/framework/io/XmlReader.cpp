/*
 * Walks a parsed XML tree with one current element. Open loads the stream into the tree and puts
 * the current element on the root; the SetTo methods move it, and the getters read the attributes
 * and text of the element it stands on. Typed getters go through GetString and convert its text,
 * and the GetOpt variants ask HasAttr first. Close drops the tree, so nodes handed out by FindNode
 * or GetCurrentElement must not be used after it.
 */
#include "framework/io/XmlReader.h"

#include "framework/core/Log.h"

namespace IO {

CORE_IMPLEMENT_CLASS(XmlReader, "IO::XmlReader", &StreamReader::ms_Rtti, nullptr)

namespace {

// A null name makes tinyxml2 match an element of any name, so an empty string serves as the
// wildcard in the child and sibling searches.
const char* NameOrAny(const Util::String& name) {
    return name.IsEmpty() ? nullptr : name.AsCharPtr();
}

} // namespace

// Inside a destructor the virtual call goes no further down than this class's Close; an override
// in a derived class no longer runs.
XmlReader::~XmlReader() {
    if (IsOpen()) {
        Close();
    }
}

bool XmlReader::Open() {
    if (!StreamReader::Open()) {
        return false;
    }
    // The first argument has entities such as "&amp;" decoded; the second keeps runs of spaces
    // inside texts from being collapsed.
    m_pDocument = std::make_unique<extra::tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE);
    // A text that parses but has no root element counts as a failure too, so after a successful
    // Open the current element is never null. The base Open is undone here, since the caller sees
    // false.
    if (m_pDocument->LoadStream(m_Stream) != tinyxml2::XML_SUCCESS || m_pDocument->RootElement() == nullptr) {
        StreamReader::Close();
        m_pDocument.reset();
        m_pCurrent = nullptr;
        return false;
    }
    // The tree holds everything: a stream opened here is closed at once.
    if (!m_StreamWasOpen && m_Stream->IsOpen()) {
        m_Stream->Close();
    }
    m_pCurrent = m_pDocument->RootElement();
    return true;
}

void XmlReader::Close() {
    m_pDocument.reset();
    m_pCurrent = nullptr;
    StreamReader::Close();
}

// Follows a path of element names, "." and ".." from the document when it starts with "/",
// otherwise from the current element. With a root "scene" holding "node", "/scene/node" and, from
// the root, "node" reach the same element. A name takes the first child that bears it; a missing
// one gives null without a log entry.
const tinyxml2::XMLNode* XmlReader::FindNode(const Util::String& path) const {
    if (m_pDocument == nullptr || m_pCurrent == nullptr) {
        return nullptr;
    }
    Util::Array<Util::String> tokens = path.Tokenize("/");
    if (tokens.IsEmpty()) {
        return nullptr;
    }
    const tinyxml2::XMLNode* node =
        path[0] == '/' ? static_cast<const tinyxml2::XMLNode*>(m_pDocument.get()) : m_pCurrent;
    for (const Util::String& token : tokens) {
        if (token == ".") {
            continue;
        }
        if (token == "..") {
            const tinyxml2::XMLNode* parent = node->Parent();
            // The step above the root element lands on the document and is refused, even if later
            // names would lead down again.
            if (parent == nullptr || parent->ToDocument() != nullptr) {
                g_error("XmlStream::FindNode(%s): path points above root node!", path.AsCharPtr());
                return nullptr;
            }
            node = parent;
            continue;
        }
        node = node->FirstChildElement(token.AsCharPtr());
        if (node == nullptr) {
            return nullptr;
        }
    }
    return node;
}

void XmlReader::SetToNode(const Util::String& path) {
    const tinyxml2::XMLNode* node = FindNode(path);
    // A path such as "/." ends at the document, which is no element. On failure the current
    // element stays where it was.
    const tinyxml2::XMLElement* element = node ? node->ToElement() : nullptr;
    if (element == nullptr) {
        g_error("XmlReader::SetToNode(%s): node to found!", path.AsCharPtr());
        return;
    }
    m_pCurrent = const_cast<tinyxml2::XMLElement*>(element);
}

bool XmlReader::SetToFirstChild(const Util::String& name) {
    if (m_pCurrent == nullptr) {
        return false;
    }
    tinyxml2::XMLElement* child = m_pCurrent->FirstChildElement(NameOrAny(name));
    if (child == nullptr) {
        return false;
    }
    m_pCurrent = child;
    return true;
}

// On the last match the reader climbs back to the parent and returns false, so a loop of
// SetToFirstChild followed by SetToNextChild ends on the element it began with. Calling
// SetToParent after such a loop would climb one level too far.
bool XmlReader::SetToNextChild(const Util::String& name) {
    if (m_pCurrent == nullptr) {
        return false;
    }
    tinyxml2::XMLElement* next = m_pCurrent->NextSiblingElement(NameOrAny(name));
    if (next != nullptr) {
        m_pCurrent = next;
        return true;
    }
    SetToParent();
    return false;
}

bool XmlReader::SetToParent() {
    if (m_pCurrent == nullptr) {
        return false;
    }
    tinyxml2::XMLNode* parent = m_pCurrent->Parent();
    // The root's parent is the document, not an element, so the reader stays on the root and
    // reports false.
    if (parent == nullptr || parent->ToElement() == nullptr) {
        return false;
    }
    m_pCurrent = parent->ToElement();
    return true;
}

Util::String XmlReader::GetCurrentNodeName() const {
    return m_pCurrent ? Util::String(m_pCurrent->Name()) : Util::String();
}

// Climbs to the root and puts each name in front, giving "/scene/node". The path carries no index:
// for the second of two equally named siblings, SetToNode would return to the first.
Util::String XmlReader::GetCurrentNodePath() const {
    Util::Array<Util::String> names;
    for (const tinyxml2::XMLNode* node = m_pCurrent; node != nullptr && node->ToElement() != nullptr;
         node = node->Parent()) {
        names.Insert(0, node->Value());
    }
    Util::String path("/");
    Util::String joined;
    joined.Concatenate(names, "/");
    path.Append(joined);
    return path;
}

bool XmlReader::HasAttr(const char* name) const {
    return m_pCurrent != nullptr && m_pCurrent->Attribute(name) != nullptr;
}

Util::Array<Util::String> XmlReader::GetAttrs() const {
    Util::Array<Util::String> names;
    if (m_pCurrent != nullptr) {
        for (const tinyxml2::XMLAttribute* a = m_pCurrent->FirstAttribute(); a != nullptr; a = a->Next()) {
            names.Append(a->Name());
        }
    }
    return names;
}

Util::String XmlReader::GetString(const char* name) const {
    if (m_pCurrent == nullptr) {
        return Util::String();
    }
    const char* value = m_pCurrent->Attribute(name);
    if (value == nullptr) {
        g_error("XmlReader: attribute '%s' doesn't exist on node '%s'!", name, m_pCurrent->Name());
        return Util::String();
    }
    return Util::String(value);
}

Math::float2 XmlReader::GetFloat2(const char* name) const {
    return GetString(name).AsFloat2();
}
Math::float3 XmlReader::GetFloat3(const char* name) const {
    return GetString(name).AsFloat3();
}
Math::float4 XmlReader::GetFloat4(const char* name) const {
    return GetString(name).AsFloat4();
}
Math::matrix44 XmlReader::GetMatrix44(const char* name) const {
    return GetString(name).AsMatrix44();
}

// The test comes first because GetString logs an error for a missing attribute. The fallback
// covers absence alone: an attribute that is present but empty is returned as it is.
Util::String XmlReader::GetOptString(const char* name, const Util::String& fallback) const {
    return HasAttr(name) ? GetString(name) : fallback;
}

bool XmlReader::GetOptBool(const char* name, bool fallback) const {
    return HasAttr(name) ? GetBool(name) : fallback;
}

int XmlReader::GetOptInt(const char* name, int fallback) const {
    return HasAttr(name) ? GetInt(name) : fallback;
}

float XmlReader::GetOptFloat(const char* name, float fallback) const {
    return HasAttr(name) ? GetFloat(name) : fallback;
}

Math::float2 XmlReader::GetOptFloat2(const char* name, const Math::float2& fallback) const {
    return HasAttr(name) ? GetFloat2(name) : fallback;
}

Math::float3 XmlReader::GetOptFloat3(const char* name, const Math::float3& fallback) const {
    return HasAttr(name) ? GetFloat3(name) : fallback;
}

Math::float4 XmlReader::GetOptFloat4(const char* name, const Math::float4& fallback) const {
    return HasAttr(name) ? GetFloat4(name) : fallback;
}

Math::matrix44 XmlReader::GetOptMatrix44(const char* name, const Math::matrix44& fallback) const {
    return HasAttr(name) ? GetMatrix44(name) : fallback;
}

// Looks at the first child and no further, so text that follows a comment or a child element does
// not count. A CDATA section is a text node as well.
bool XmlReader::HasContent() const {
    return m_pCurrent != nullptr && m_pCurrent->FirstChild() != nullptr &&
           m_pCurrent->FirstChild()->ToText() != nullptr;
}

Util::String XmlReader::GetContent() const {
    return HasContent() ? Util::String(m_pCurrent->FirstChild()->Value()) : Util::String();
}

} // namespace IO
