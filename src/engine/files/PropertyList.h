#pragma once

#include "engine/base/Value.h"

#include <string>
#include <string_view>

namespace engine {

// PropertyList reads the XML property-list form into values: a dict becomes a ValueMap, an array a
// ValueVector, string and date a string, integer an int, real a double, true and false a bool, and
// data its decoded bytes held in a string. Files come through FileUtils, so resource names are looked
// up in the search paths. A file that is missing or malformed reads as empty, and the reason is logged
// with the file's name.
class PropertyList {
public:
    // The top dictionary of a file; empty when the file is missing, malformed or holds no dict.
    static ValueMap readDictionary(const std::string& filename);
    // The top value of a document held in text; null with the reason in error when it is malformed.
    static Value parse(std::string_view text, std::string* error = nullptr);
};

} // namespace engine
