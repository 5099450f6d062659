/*
 * Collects an XML tree in memory and prints it in one go when the writer is closed. Open creates
 * the document with its declaration; BeginNode and EndNode move the current element down and up,
 * and content and attributes go to that element. Nothing reaches the stream before Close, so the
 * stream has to be open still at that point.
 */
#include "framework/io/XmlWriter.h"

#include <tinyxml.h>

#include <cstdio>
#include <cstdlib>

#include "framework/io/TextReader.h"

namespace IO {

CORE_IMPLEMENT_CLASS(XmlWriter, "IO::XmlWriter", &StreamWriter::ms_Rtti, nullptr)

XmlWriter::XmlWriter() = default;

XmlWriter::~XmlWriter() {
    if (IsOpen()) {
        Close();
    }
}

bool XmlWriter::Open() {
    if (!StreamWriter::Open()) {
        return false;
    }
    m_pDocument = std::make_unique<TiXmlDocument>();
    // The document takes ownership of a node linked with LinkEndChild, which is why the nodes here
    // are created with new and not deleted.
    m_pDocument->LinkEndChild(new TiXmlDeclaration("1.0", "UTF-8", ""));
    m_pCurrent = nullptr;
    return true;
}

// Prints only while the stream is open, then drops the tree in any case. The base is closed last,
// because the text still has to go through m_Stream.
void XmlWriter::Close() {
    if (m_pDocument != nullptr && m_Stream != nullptr && m_Stream->IsOpen()) {
        // The document's own printer writes to a C stream; a memory one collects the text.
        char* text = nullptr;
        size_t length = 0;
        FILE* out = open_memstream(&text, &length);
        if (out != nullptr) {
            m_pDocument->Print(out, 0);
            // The memory stream sets text and length reliably only once it is flushed or closed,
            // so this must come before they are read.
            std::fclose(out);
            std::shared_ptr<TextWriter> writer = TextWriter::Create();
            writer->SetStream(m_Stream);
            writer->Open();
            writer->WriteString(Util::String(text, static_cast<int>(length)));
            writer->Close();
            // The buffer of open_memstream belongs to the caller and is released with free, not
            // delete.
            std::free(text);
        }
    }
    m_pDocument.reset();
    m_pCurrent = nullptr;
    StreamWriter::Close();
}

// The new element becomes the current one, so each call needs its EndNode; without a current
// element it is linked at the top level.
void XmlWriter::BeginNode(const Util::String& name) {
    if (m_pDocument == nullptr) {
        return;
    }
    auto* element = new TiXmlElement(name.AsCharPtr());
    if (m_pCurrent != nullptr) {
        m_pCurrent->LinkEndChild(element);
    } else {
        m_pDocument->LinkEndChild(element);
    }
    m_pCurrent = element;
}

void XmlWriter::EndNode() {
    if (m_pCurrent == nullptr) {
        return;
    }
    TiXmlNode* parent = m_pCurrent->Parent();
    // The parent of a top-level element is the document, for which ToElement gives null: no
    // element is current then, and attributes and content are ignored until the next BeginNode.
    m_pCurrent = parent ? parent->ToElement() : nullptr;
}

void XmlWriter::WriteContent(const Util::String& text) {
    if (m_pCurrent != nullptr) {
        m_pCurrent->LinkEndChild(new TiXmlText(text.AsCharPtr()));
    }
}

void XmlWriter::WriteComment(const Util::String& text) {
    if (m_pDocument == nullptr) {
        return;
    }
    auto* comment = new TiXmlComment(text.AsCharPtr());
    if (m_pCurrent != nullptr) {
        m_pCurrent->LinkEndChild(comment);
    } else {
        m_pDocument->LinkEndChild(comment);
    }
}

// Setting the same name again replaces the value. The other setters turn their value into text and
// end up here.
void XmlWriter::SetString(const char* name, const Util::String& value) {
    if (m_pCurrent != nullptr) {
        m_pCurrent->SetAttribute(name, value.AsCharPtr());
    }
}

void XmlWriter::SetBool(const char* name, bool value) {
    SetString(name, value ? "true" : "false");
}

void XmlWriter::SetInt(const char* name, int value) {
    Util::String text;
    text.Format("%d", value);
    SetString(name, text);
}

void XmlWriter::SetLong(const char* name, long value) {
    Util::String text;
    text.Format("%ld", value);
    SetString(name, text);
}

// Six decimals are kept: 1.5 becomes "1.500000", and 0.0000001 becomes "0.000000".
void XmlWriter::SetFloat(const char* name, float value) {
    Util::String text;
    text.Format("%.6f", value);
    SetString(name, text);
}

void XmlWriter::SetFloat2(const char* name, const Math::float2& v) {
    Util::String text;
    text.Format("%.6f,%.6f", v.x, v.y);
    SetString(name, text);
}

void XmlWriter::SetFloat3(const char* name, const Math::float3& v) {
    Util::String text;
    text.Format("%.6f,%.6f,%.6f", v.x, v.y, v.z);
    SetString(name, text);
}

void XmlWriter::SetFloat4(const char* name, const Math::float4& v) {
    Util::String text;
    text.Format("%.6f,%.6f,%.6f,%.6f", v.x, v.y, v.z, v.w);
    SetString(name, text);
}

void XmlWriter::SetMatrix44(const char* name, const Math::matrix44& value) {
    Util::String text;
    // Writes the 16 elements in storage order, separated by ", " where the vector setters use a
    // bare comma.
    for (int i = 0; i < 16; ++i) {
        Util::String number;
        number.Format(i == 0 ? "%.6f" : ", %.6f", value.m[i]);
        text.Append(number);
    }
    SetString(name, text);
}

} // namespace IO
