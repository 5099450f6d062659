#pragma once

#include "framework/property/PropertyData.h"
#include "framework/util/String.h"

#include <sstream>
#include <string>
#include <unordered_map>

// The second base of every table: the file the table came from, the checksum text its rows wrote while
// it installed, and the common integrity test that compares the text's hash with the value built into
// the program for that file.
class DataListBase {
public:
    // Property names by definition index, as the class registered them.
    virtual const Property::PropertyData::OrderList& GetPropertyOrderList() const = 0;
    virtual ~DataListBase() = default;

    void SetFileName(const std::string& path) { m_FileName = path; }
    const std::string& GetFileName() const { return m_FileName; }
    std::ostringstream& GetChecksumStream() { return m_ChecksumStream; }

    // The common checksum test: true when the hash matches; otherwise the message box names the file
    // and both values, the game is stopped and the result is false.
    virtual bool Check();

    // A fatal error in the table's data: "file : <file>\nmsg : <message>", and the program ends.
    [[noreturn]] void AssertData(const std::string& message) const;
    [[noreturn]] void AssertData(const Util::String& message) const;

    // Fills the preset checksums from the values built into the program.
    static void SetChecksums();
    static inline std::unordered_map<std::string, int> _presetChecksums;

protected:
    std::string m_FileName;
    std::ostringstream m_ChecksumStream;
};

// The table-check hash of a text.
int hashString(const std::string& text);
