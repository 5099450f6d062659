#pragma once

#include "framework/core/RefCount.h"
#include "framework/io/FileStream.h"
#include "framework/io/MemoryStream.h"
#include "framework/io/XmlReader.h"
#include "framework/io/XmlWriter.h"
#include "framework/property/PropertyUtil.h"
#include "framework/util/HashTable.h"

#include <map>
#include <string>

// The road by which the configuration files read and write their objects: a file's text goes through a
// memory stream to the XML reader; an object is written by the XML writer straight into a file.
namespace ConfigXml {

// False when the text is empty or is not XML.
inline bool ReadObjectFromText(Core::RefCount* object, const std::string& text) {
    auto stream = IO::MemoryStream::Create();
    stream->SetAccessMode(IO::Stream::WriteAccess);
    stream->Open();
    stream->Write(text.data(), static_cast<int>(text.size()));
    stream->Close();
    auto reader = IO::XmlReader::Create();
    reader->SetStream(stream);
    if (!reader->Open()) {
        return false;
    }
    Propoerty::PropertyUtil::ReadObjectFromXML(object, reader);
    reader->Close();
    return true;
}

// False when the file cannot be opened for writing.
inline bool WriteObjectToFile(Core::RefCount* object, const std::string& path) {
    auto stream = IO::FileStream::Create();
    stream->SetFileName(path.c_str());
    stream->SetAccessMode(IO::Stream::WriteAccess);
    auto writer = IO::XmlWriter::Create();
    writer->SetStream(stream);
    if (!writer->Open()) {
        writer->Close();
        return false;
    }
    Propoerty::PropertyUtil::WriteObjectToXML(object, writer);
    writer->Close();
    return true;
}

// A class's properties by the order of their definition, as its property table recorded them.
inline std::map<int, std::string> OrderList(const Util::HashTable<int, Util::String>& recorded) {
    std::map<int, std::string> order;
    for (int index = 0; const Util::String* name = recorded.Find(index); ++index) {
        order.emplace(index, name->AsStdString());
    }
    return order;
}

} // namespace ConfigXml
