/*
 * Loads a whole stream into memory, skips leading blanks and a UTF-8 byte order mark, and hands
 * the rest to the tinyxml2 parser; failures before parsing are reported with that library's error
 * codes.
 */
#include "framework/io/XmlDocument.h"

#include <vector>

#include "framework/io/Stream.h"

namespace extra::tinyxml2 {

using ::tinyxml2::XMLError;

XMLError XMLDocument::LoadStream(const std::shared_ptr<IO::Stream>& stream) {
    Clear();
    m_HadBom = false;
    if (stream == nullptr) {
        return ::tinyxml2::XML_ERROR_FILE_READ_ERROR;
    }
    int size = stream->GetSize();
    if (size <= 0) {
        return ::tinyxml2::XML_ERROR_EMPTY_DOCUMENT;
    }
    std::vector<char> buffer(static_cast<size_t>(size) + 1);
    if (stream->Read(buffer.data(), size) != size) {
        return ::tinyxml2::XML_ERROR_FILE_READ_ERROR;
    }
    buffer[size] = '\0';
    const char* p = buffer.data();
    const char* end = p + size;
    while (p < end && static_cast<unsigned char>(*p) < 0x80 && (*p == ' ' || (*p >= '\t' && *p <= '\r'))) {
        ++p;
    }
    if (end - p >= 3 && static_cast<unsigned char>(p[0]) == 0xEF &&
        static_cast<unsigned char>(p[1]) == 0xBB && static_cast<unsigned char>(p[2]) == 0xBF) {
        p += 3;
        m_HadBom = true;
    }
    if (p == end) {
        return ::tinyxml2::XML_ERROR_EMPTY_DOCUMENT;
    }
    XMLError result = Parse(p, static_cast<size_t>(end - p));
    // The mark was skipped above, so the parser finds none; setting the flag after Parse keeps the
    // parser's own finding from replacing this one.
    SetBOM(m_HadBom);
    return result;
}

} // namespace extra::tinyxml2
