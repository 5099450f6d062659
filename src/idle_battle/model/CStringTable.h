#pragma once

#include "engine/base/Value.h"
#include "idle_battle/constants/StringTableNames.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

// The idle battle's languages; the table keeps one and never changes it.
enum enLanguageType : int32_t {
    LANGUAGE_TYPE_DEFAULT = 0,
};

// The display texts of the idle-battle screens. They come from one property-list file: a dictionary
// of 30 sub-dictionaries, one per enTableType, each mapping a text key to its text. A text is fetched
// the first time it is asked for, its two-character escapes "\n" become line breaks, and the result is
// cached per table, so that later calls cost one lookup and return the same string. A file, table or
// key that is missing gives an empty text.
class CStringTable {
public:
    CStringTable() = default;
    CStringTable(const CStringTable&) = delete;
    CStringTable& operator=(const CStringTable&) = delete;

    void setFileName(const std::string& fileName) { _fileName = fileName; }
    const std::string& getFileName() const { return _fileName; }

    // Reads the file again; texts cached before stay.
    void preloadStringTable();
    // The reference stays valid while the table lives.
    const std::string& getString(enTableType type, const std::string& key);

    // The table holds no code-point data: both answer 0.
    void getUnicodeValue(enTableType type, const std::string& key, int* values, int& out);
    int getUnicodeValue(const char* text, int* values, int& out);
    // The language is fixed: deliberately empty.
    void setLanguageType(enLanguageType) {}
    enLanguageType getLanguageType() const { return _languageType; }

private:
    engine::ValueMap _rootDict;
    // Into _rootDict; null for a table the file lacks.
    std::array<const engine::ValueMap*, TABLE_TYPE_COUNT> _tables{};
    std::string _fileName;
    enLanguageType _languageType = LANGUAGE_TYPE_DEFAULT;
    std::array<std::map<std::string, std::string>, TABLE_TYPE_COUNT> _caches;
};

// The table's texts are already in the game's encoding; this answers an empty text whatever it is given.
std::string UTF8ToANSI(const char* text);
