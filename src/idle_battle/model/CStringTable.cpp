/*
 * Loads the display texts from one property-list file and hands them out by table and key,
 * converting and caching each text on first use. A file name and a preload must come before the
 * first lookup. A failed lookup logs the miss and returns one shared empty string, so callers get
 * a valid reference either way.
 */
#include "idle_battle/model/CStringTable.h"

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"

namespace {

const std::string kEmptyText;

// Each backslash directly followed by 'n' becomes one line break.
std::string convertLineBreaks(std::string text) {
    size_t at = text.find("\\n");
    while (at != std::string::npos) {
        text.replace(at, 2, "\n");
        // Resuming at the new break is enough, since a line break cannot begin another match.
        at = text.find("\\n", at);
    }
    return text;
}

} // namespace

void CStringTable::preloadStringTable() {
    // These pointers lead into the old dictionary, so they go before it is replaced.
    _tables.fill(nullptr);
    _rootDict = engine::PropertyList::readDictionary(_fileName);
    for (int id = 0; id < TABLE_TYPE_COUNT; ++id) {
        const auto found = _rootDict.find(STRING_TABLE_NAMES[id]);
        if (found == _rootDict.end() || found->second.getType() != engine::Value::Type::MAP) {
            engine::log("string table %s has no table \"%s\"", _fileName.c_str(),
                        STRING_TABLE_NAMES[id].c_str());
            continue;
        }
        _tables[id] = &found->second.asValueMap();
    }
}

const std::string& CStringTable::getString(enTableType type, const std::string& key) {
    if (type < 0 || type >= TABLE_TYPE_COUNT) {
        engine::log("string table: no table %d", static_cast<int>(type));
        return kEmptyText;
    }
    std::map<std::string, std::string>& cache = _caches[type];
    const auto cached = cache.find(key);
    if (cached != cache.end()) {
        return cached->second;
    }
    const engine::ValueMap* table = _tables[type];
    const auto found = table != nullptr ? table->find(key) : engine::ValueMap::const_iterator();
    if (table == nullptr || found == table->end()) {
        engine::log("string table: no text \"%s\" in \"%s\"", key.c_str(), STRING_TABLE_NAMES[type].c_str());
        // Misses are not cached, so a repeat logs again and a later reload can still supply the
        // text.
        return kEmptyText;
    }
    // A map does not move its entries, so the returned reference survives later insertions.
    return cache.emplace(key, convertLineBreaks(found->second.asString())).first->second;
}

void CStringTable::getUnicodeValue(enTableType, const std::string&, int*, int& out) {
    out = 0;
}

int CStringTable::getUnicodeValue(const char*, int*, int& out) {
    out = 0;
    return 0;
}

std::string UTF8ToANSI(const char*) {
    return "";
}
