/*
 * Turns property-list XML into a tree of Value objects. The text is first parsed as XML by
 * pugixml, then Reader walks down from the first element inside <plist>, calling itself for nested
 * dicts and arrays. The first failure abandons the walk at every level: an empty optional travels
 * back up while the reason waits in Reader's error field, so no partly read tree reaches the
 * caller. The dictionary reader adds the file lookup, the check of the top value and the logging
 * around that parse.
 */
#include "engine/files/PropertyList.h"

#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"

#include <pugixml.hpp>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace engine {

namespace {

// Values this deep are refused, so that a hostile file cannot exhaust the stack.
constexpr int kMaxDepth = 256;

// Gives the six-bit value of a base64 character, or -1 for one outside the alphabet. The three
// ranges lie end to end: 'A' is 0, 'a' is 26 and '0' is 52.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    if (c == '+') {
        return 62;
    }
    if (c == '/') {
        return 63;
    }
    return -1;
}

// Decodes by shifting six bits in per character and taking a byte out whenever eight are waiting.
// Padding is optional, and empty text gives an empty string, which the optional keeps apart from a
// failure.
std::optional<std::string> decodeBase64(std::string_view text) {
    std::string out;
    unsigned bits = 0;
    int bitCount = 0;
    bool padded = false;
    for (const char c : text) {
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
            continue;
        }
        if (c == '=') {
            padded = true;
            continue;
        }
        const int digit = base64Digit(c);
        // Once a "=" has been seen, further digits are refused; only blanks and more "=" may
        // follow.
        if (digit < 0 || padded) {
            return std::nullopt;
        }
        bits = (bits << 6) | unsigned(digit);
        bitCount += 6;
        // For "QQ==" the two digits are 16 and 16, twelve bits in all: the upper eight give 0x41,
        // the letter A, and the four left over are dropped. Bits already written stay in the upper
        // part of the unsigned accumulator and do no harm, since the shift and mask pick out just
        // the byte wanted.
        if (bitCount >= 8) {
            bitCount -= 8;
            out.push_back(char((bits >> bitCount) & 0xFF));
        }
    }
    return out;
}

// Cuts blanks at both ends so that the number readers can demand that parsing stops exactly at the
// terminator. Text of nothing but blanks becomes "", which they then refuse as no number.
std::string trimmed(const char* text) {
    std::string_view view(text);
    const size_t first = view.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const size_t last = view.find_last_not_of(" \t\r\n");
    return std::string(view.substr(first, last - first + 1));
}

// Holds the state of one parse, which is the first error met. An empty optional from its methods
// means failure, with the reason in error.
class Reader {
public:
    std::optional<Value> read(const pugi::xml_node& node, int depth) {
        // The top value has depth 0 and dict and array add one for each level, so depth 256 is
        // still read and 257 is refused.
        if (depth > kMaxDepth) {
            return fail("values nested too deeply");
        }
        const std::string_view name = node.name();
        if (name == "dict") {
            return readDict(node, depth);
        }
        if (name == "array") {
            return readArray(node, depth);
        }
        if (name == "string" || name == "date") {
            return Value(std::string(node.child_value()));
        }
        if (name == "integer") {
            return readInteger(node);
        }
        if (name == "real") {
            return readReal(node);
        }
        if (name == "true" || name == "false") {
            return Value(name == "true");
        }
        if (name == "data") {
            if (auto bytes = decodeBase64(node.child_value())) {
                return Value(std::move(*bytes));
            }
            return fail("data that is not base64");
        }
        return fail("unknown element <" + std::string(name) + ">");
    }

    std::string error;

private:
    // Keeps the first reason, the one closest to the fault, and returns the empty optional so that
    // callers can fail in a single statement.
    std::optional<Value> fail(std::string reason) {
        if (error.empty()) {
            error = std::move(reason);
        }
        return std::nullopt;
    }

    // Walks the children in pairs: a <key>, then the next element as its value, with nodes that
    // are not elements skipped in between.
    std::optional<Value> readDict(const pugi::xml_node& node, int depth) {
        ValueMap map;
        for (pugi::xml_node key = node.first_child(); key; key = key.next_sibling()) {
            if (key.type() != pugi::node_element) {
                continue;
            }
            if (std::string_view(key.name()) != "key") {
                return fail("a dict entry without its <key>");
            }
            pugi::xml_node value = key.next_sibling();
            while (value && value.type() != pugi::node_element) {
                value = value.next_sibling();
            }
            if (!value) {
                return fail("the key \"" + std::string(key.child_value()) + "\" has no value");
            }
            auto item = read(value, depth + 1);
            if (!item) {
                return std::nullopt;
            }
            // A key that appears twice keeps its last value.
            map[key.child_value()] = std::move(*item);
            // Steps onto the value, so that the loop's own advance lands after the pair. Without
            // it the value would be taken for the next key and refused.
            key = value;
        }
        return Value(std::move(map));
    }

    std::optional<Value> readArray(const pugi::xml_node& node, int depth) {
        ValueVector items;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element) {
                continue;
            }
            auto item = read(child, depth + 1);
            if (!item) {
                return std::nullopt;
            }
            items.push_back(std::move(*item));
        }
        return Value(std::move(items));
    }

    std::optional<Value> readInteger(const pugi::xml_node& node) {
        const std::string digits = trimmed(node.child_value());
        const char* text = digits.c_str();
        char* end = nullptr;
        errno = 0;
        const long long number = std::strtoll(text, &end, 10);
        // The whole text must be a number that fits: "12x" stops before the terminator, ""
        // consumes nothing, and "2147483648" parses as a long long but is over the 32-bit limit.
        // errno is cleared beforehand because strtoll sets it on overflow and leaves it alone on
        // success.
        if (end == text || *end != '\0' || errno == ERANGE || number > INT32_MAX || number < INT32_MIN) {
            return fail("integer \"" + std::string(text) + "\" is not a 32-bit number");
        }
        return Value(int(number));
    }

    std::optional<Value> readReal(const pugi::xml_node& node) {
        const std::string digits = trimmed(node.child_value());
        const char* text = digits.c_str();
        char* end = nullptr;
        const double number = std::strtod(text, &end);
        if (end == text || *end != '\0') {
            return fail("real \"" + std::string(text) + "\" is not a number");
        }
        return Value(number);
    }
};

} // namespace

// On failure the result is null and error, when given, receives the reason; on success error is
// left untouched.
Value PropertyList::parse(std::string_view text, std::string* error) {
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    Reader reader;
    std::optional<Value> value;
    if (!parsed) {
        reader.error = std::string("not well-formed XML: ") + parsed.description() + " at byte " +
                       std::to_string(parsed.offset);
    } else {
        pugi::xml_node root = document.child("plist");
        // Takes the first element under <plist> as the top value; any elements after it are not
        // looked at.
        pugi::xml_node top =
            root ? root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; })
                 : pugi::xml_node();
        if (!top) {
            reader.error = "no <plist> element with a value";
        } else {
            value = reader.read(top, 0);
        }
    }
    if (!value) {
        if (error != nullptr) {
            *error = reader.error;
        }
        return {};
    }
    return std::move(*value);
}

ValueMap PropertyList::readDictionary(const std::string& filename) {
    FileUtils* files = FileUtils::getInstance();
    // The lookup is done here first, so that a missing file is logged differently from one that
    // cannot be parsed.
    const std::string path = files->fullPathForFilename(filename);
    if (path.empty()) {
        log("PropertyList: %s: no such file", filename.c_str());
        return {};
    }
    std::string error;
    Value value = parse(files->getStringFromFile(path), &error);
    if (value.isNull()) {
        log("PropertyList: %s: %s", filename.c_str(), error.c_str());
        return {};
    }
    if (value.getType() != Value::Type::MAP) {
        log("PropertyList: %s: the top value is not a dict", filename.c_str());
        return {};
    }
    return std::move(value.asValueMap());
}

} // namespace engine
