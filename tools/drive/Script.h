#pragma once

#include <istream>
#include <optional>
#include <string>
#include <vector>

namespace drive {

// One command of a script: its line number, the line as written and its words.
struct ScriptStep {
    int line = 0;
    std::string text;
    std::vector<std::string> words;
};

// Script turns the text of a driver script into steps. A step is one line of words separated by blanks;
// a word in double quotes may hold blanks, and \" and \\ inside quotes stand for themselves. Blank lines
// and lines whose first word starts with '#' are skipped.
class Script {
public:
    // The steps, or nullopt with error naming the line that could not be read.
    static std::optional<std::vector<ScriptStep>> parse(std::istream& in, std::string& error);
    // The words of one line; false for an unclosed quote.
    static bool splitWords(const std::string& line, std::vector<std::string>& words);
};

} // namespace drive
