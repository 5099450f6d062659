#pragma once

#include <memory>

#include "framework/util/String.h"

namespace Core {
class RefCount;
}

namespace IO {
class BinaryReader;
class BinaryWriter;
class XmlReader;
class XmlWriter;
} // namespace IO

namespace Property {
class PropertyTypeBase;
}

// (The namespace keeps the spelling every caller uses.)
namespace Propoerty {

// Reads and writes whole objects by walking their class chain, most-derived class first. In XML an
// object is one element named by its class; the binary form is the properties back to back.
class PropertyUtil {
public:
    static bool ReadObjectFromXML(const Core::RefCount* object, std::shared_ptr<IO::XmlReader> reader);
    static bool WriteObjectToXML(const Core::RefCount* object, std::shared_ptr<IO::XmlWriter> writer);
    static bool ReadObjectFromBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryReader> reader);
    static bool WriteObjectToBin(const Core::RefCount* object, std::shared_ptr<IO::BinaryWriter> writer);
    // The descriptor of that name from the first class level that declares it, or null.
    static Property::PropertyTypeBase* GetPropertyByName(const Core::RefCount* object, Util::String name);
};

} // namespace Propoerty
