/*
 * Keeps the settings in a map of key to type and text, loaded from an XML file when the single
 * instance is first asked for. Getters parse the stored text on demand and go by the text alone,
 * so the recorded type serves the file and not the reading. Setters turn the value into text, put
 * it in the map and write the whole store out again. Memory is the working copy: a failed write is
 * logged, but the new value stays readable and goes out with the next write that succeeds.
 */
#include "engine/files/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <charconv>
#include <pugixml.hpp>
#include <sstream>

namespace engine {

namespace {

const char* const kFileName = "UserDefault.xml";
// Indexed by the numeric value of Type in both directions, so the order here must follow that
// enum.
const char* const kTypeNames[] = {"bool", "int", "float", "double", "string"};

// Succeeds only when the whole text is used up: "3.7" read as an int stops at the dot and counts
// as a failure. from_chars takes no leading blanks and ignores the locale.
template <typename T> bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// Without a precision, to_chars writes the shortest text that reads back as the same number, so
// 0.1f is stored as "0.1". The buffer has ample room: a double needs at most 24 characters in this
// form.
template <typename T> std::string formatNumber(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace

UserDefault* UserDefault::getInstance() {
    static UserDefault instance;
    return &instance;
}

UserDefault::UserDefault() {
    reload();
}

void UserDefault::reload() {
    path_ = FileUtils::getInstance()->getWritablePath() + kFileName;
    // The map is emptied before the file is opened, so a missing or malformed file leaves an empty
    // store and not the earlier values.
    values_.clear();
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_file(path_.c_str());
    if (!parsed) {
        // A missing file is normal on a first run and is passed over without a log line.
        if (parsed.status != pugi::status_file_not_found) {
            log("UserDefault: %s is unreadable (%s); starting empty", path_.c_str(), parsed.description());
        }
        return;
    }
    for (const pugi::xml_node entry : doc.child("userDefault").children("entry")) {
        const std::string key = entry.attribute("key").as_string();
        const std::string typeName = entry.attribute("type").as_string("string");
        // An unknown type name falls back to String; the text is kept either way, so the getters
        // still work on it.
        Type type = Type::String;
        for (int i = 0; i < 5; ++i) {
            if (typeName == kTypeNames[i]) {
                type = static_cast<Type>(i);
            }
        }
        values_[key] = Entry{type, entry.text().as_string()};
    }
}

bool UserDefault::flush() {
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("userDefault");
    // The map is ordered by key, so the same settings give the same order of entries in the file.
    for (const auto& [key, entry] : values_) {
        pugi::xml_node node = root.append_child("entry");
        node.append_attribute("key") = key.c_str();
        node.append_attribute("type") = kTypeNames[static_cast<int>(entry.type)];
        node.text() = entry.text.c_str();
    }
    std::ostringstream out;
    doc.save(out, "  ");
    FileUtils* files = FileUtils::getInstance();
    files->getWritablePath(); // recreates the folder if it was removed while running
    if (!files->writeStringToFile(out.str(), path_)) {
        log("UserDefault: could not write %s", path_.c_str());
        return false;
    }
    return true;
}

const UserDefault::Entry* UserDefault::find(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

// Writes the file even when the value is unchanged.
void UserDefault::set(const std::string& key, Type type, std::string text) {
    values_[key] = Entry{type, std::move(text)};
    flush();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) const {
    const Entry* entry = find(key);
    if (!entry) {
        return defaultValue;
    }
    if (entry->text == "true") {
        return true;
    }
    if (entry->text == "false") {
        return false;
    }
    // Text other than the two words counts as a whole number: "0" is false, "7" is true, and "yes"
    // or "1.5" gives the default.
    long long number = 0;
    return parseNumber(entry->text, number) ? number != 0 : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) const {
    const Entry* entry = find(key);
    int value = 0;
    if (entry && parseNumber(entry->text, value)) {
        return value;
    }
    // Text that is no whole number gets a second try as a real, cut toward zero: "3.7" gives 3.
    double real = 0;
    if (entry && parseNumber(entry->text, real)) {
        return static_cast<int>(real);
    }
    return defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) const {
    const Entry* entry = find(key);
    float value = 0;
    return entry && parseNumber(entry->text, value) ? value : defaultValue;
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) const {
    const Entry* entry = find(key);
    double value = 0;
    return entry && parseNumber(entry->text, value) ? value : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    const Entry* entry = find(key);
    return entry ? entry->text : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    set(key, Type::Bool, value ? "true" : "false");
}

void UserDefault::setIntegerForKey(const std::string& key, int value) {
    set(key, Type::Int, formatNumber(value));
}

void UserDefault::setFloatForKey(const std::string& key, float value) {
    set(key, Type::Float, formatNumber(value));
}

void UserDefault::setDoubleForKey(const std::string& key, double value) {
    set(key, Type::Double, formatNumber(value));
}

void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    set(key, Type::String, value);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    // Deleting an unknown key leaves the file untouched.
    if (values_.erase(key)) {
        flush();
    }
}

} // namespace engine
