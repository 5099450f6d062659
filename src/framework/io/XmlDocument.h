#pragma once

#include <memory>

#include <tinyxml2.h>

namespace IO {
class Stream;
}

namespace extra::tinyxml2 {

// The parser's document with one addition: loading straight from a framework stream.
class XMLDocument : public ::tinyxml2::XMLDocument {
public:
    XMLDocument(bool processEntities, ::tinyxml2::Whitespace whitespace)
        : ::tinyxml2::XMLDocument(processEntities, whitespace) {}

    // Reads the whole stream and parses it; XML_SUCCESS, or the reason it failed.
    ::tinyxml2::XMLError LoadStream(const std::shared_ptr<IO::Stream>& stream);
    bool HadByteOrderMark() const { return m_HadBom; }

private:
    bool m_HadBom = false;
};

} // namespace extra::tinyxml2
