#pragma once

#include "idle_battle/constants/StringTableNames.h"

#include <string>
#include <vector>

// Texts of the idle-battle string table for the screens, and the filling of texts that carry
// placeholders ("%d", "%s", "%02d", "%.2f" and the like).
namespace TableText {

// The text under key of table; empty when no string table is loaded or it lacks the key.
std::string get(enTableType table, const std::string& key);

// Each conversion of format, in order, is replaced by the next of values, which are given already
// written out; "%%" is a percent sign. A conversion without a value is left out, values beyond the
// conversions are ignored, so a text can never read more than it was given.
std::string fill(const std::string& format, const std::vector<std::string>& values);

} // namespace TableText
