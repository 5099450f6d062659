#pragma once

#include <string>
#include <vector>

// Small readers of the texts that layout records carry: picture names with one placeholder and the
// comma-separated parts of a parenthesised group.
namespace RecordText {

// format with its first "%s" replaced by text; every other character, '%' included, stays as it is,
// so a record's text can never act as a format of its own.
std::string formatWithText(const std::string& format, const std::string& text);
// The parts between commas, untrimmed; "a,b" gives two parts, "" one empty part.
std::vector<std::string> splitAtCommas(const std::string& text);

} // namespace RecordText
