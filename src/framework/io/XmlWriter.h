#pragma once

#include <memory>

#include "framework/io/StreamReader.h"
#include "framework/math/float2.h"
#include "framework/math/float3.h"
#include "framework/math/float4.h"
#include "framework/math/matrix44.h"
#include "framework/util/String.h"

class TiXmlDocument;
class TiXmlElement;

namespace IO {

// Builds an XML document and prints it into the stream when it is closed (closing happens on
// destruction too, so a writer that goes out of scope writes its file).
class XmlWriter : public StreamWriter {
    CORE_DECLARE_CLASS(XmlWriter)
public:
    XmlWriter();
    ~XmlWriter() override;

    bool Open() override;
    void Close() override;

    void BeginNode(const Util::String& name);
    void EndNode();
    void WriteContent(const Util::String& text);
    void WriteComment(const Util::String& text);

    void SetString(const char* name, const Util::String& value);
    void SetBool(const char* name, bool value);
    void SetInt(const char* name, int value);
    void SetLong(const char* name, long value);
    void SetFloat(const char* name, float value);
    void SetFloat2(const char* name, const Math::float2& value);
    void SetFloat3(const char* name, const Math::float3& value);
    void SetFloat4(const char* name, const Math::float4& value);
    void SetMatrix44(const char* name, const Math::matrix44& value);

private:
    std::unique_ptr<TiXmlDocument> m_pDocument;
    TiXmlElement* m_pCurrent = nullptr;
};

} // namespace IO
