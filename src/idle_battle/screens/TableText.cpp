/*
 * Looks texts up in the environment's string table and fills placeholders by plain replacement,
 * with no printf-style call. fill walks the format once and uses conversionEnd to jump over each
 * placeholder.
 */
#include "idle_battle/screens/TableText.h"

#include "app/CEnv.h"
#include "idle_battle/model/CStringTable.h"

#include <cctype>
#include <cstring>

namespace TableText {

namespace {

// The end of the conversion that starts at the '%' at start: flags, width and precision, then one letter.
size_t conversionEnd(const std::string& format, size_t start) {
    // For "%02d" at 0 the first loop passes '0' and '2', no length letter follows, and the result
    // is 4, just past the 'd'.
    size_t at = start + 1;
    while (at < format.size() && (std::strchr("-+ #0.", format[at]) != nullptr ||
                                  std::isdigit(static_cast<unsigned char>(format[at])) != 0)) {
        ++at;
    }
    while (at < format.size() && std::strchr("hlLqjzt", format[at]) != nullptr) {
        ++at;
    }
    // A format that breaks off inside a conversion, such as "50%", yields its size, which ends the
    // loop in fill.
    return at < format.size() ? at + 1 : format.size();
}

} // namespace

std::string get(enTableType table, const std::string& key) {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    return strings != nullptr ? strings->getString(table, key) : std::string();
}

std::string fill(const std::string& format, const std::vector<std::string>& values) {
    std::string out;
    size_t next = 0;
    for (size_t at = 0; at < format.size();) {
        if (format[at] != '%') {
            out += format[at++];
            continue;
        }
        if (at + 1 < format.size() && format[at + 1] == '%') {
            out += '%';
            at += 2;
            continue;
        }
        if (next < values.size()) {
            // The value is not scanned again, so a '%' inside it stays plain text.
            out += values[next];
        }
        ++next;
        at = conversionEnd(format, at);
    }
    return out;
}

} // namespace TableText
