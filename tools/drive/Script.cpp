/*
 * Splits lines into words character by character and collects a step for each line that holds a
 * command. One unclosed quote ends the whole parse, and the steps read before it are dropped.
 */
#include "drive/Script.h"

#include <cctype>

namespace drive {

bool Script::splitWords(const std::string& line, std::vector<std::string>& words) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (std::isspace(static_cast<unsigned char>(line[i]))) {
            ++i;
            continue;
        }
        std::string word;
        // A quote opens a quoted word only where a word starts; inside a plain word it is an
        // ordinary character. An empty pair of quotes still gives a word, an empty one.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            if (!closed) {
                return false;
            }
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) {
                word += line[i++];
            }
        }
        words.push_back(std::move(word));
    }
    return true;
}

std::optional<std::vector<ScriptStep>> Script::parse(std::istream& in, std::string& error) {
    std::vector<ScriptStep> steps;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Skipped lines are counted too, so a step's number is its line's place in the input.
        ++number;
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();
        }
        ScriptStep step{number, text, {}};
        if (!splitWords(text, step.words)) {
            error = "line " + std::to_string(number) + ": " + text + ": a quote is not closed";
            return std::nullopt;
        }
        if (step.words.empty() || step.words.front().rfind('#', 0) == 0) {
            continue;
        }
        steps.push_back(std::move(step));
    }
    return steps;
}

} // namespace drive
