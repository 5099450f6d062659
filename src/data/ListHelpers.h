#pragma once

#include "framework/util/Array.h"
#include "framework/util/String.h"

#include <vector>

// Conversions between comma-separated texts and lists, the shape in which a table writes a list into
// one text field.
std::vector<int> ArrayIntFromString(Util::String& text);
Util::String StringFromArrayInt(std::vector<int>& values);
// The pieces with the spaces at both ends removed.
Util::Array<Util::String> ArrayStringFromString(Util::String& text);
