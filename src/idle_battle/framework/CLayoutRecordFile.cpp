/*
 * Turns the text of a record file into image, sound and timeline records, one line at a time. load
 * fetches the text and hands it to parse, which feeds each line to a Reader. A section header
 * closes the section before it and opens a new record; a field line is looked up in the setter
 * table for that kind of section, and the setter converts the value and writes it into the open
 * record. A step that fails returns false with a reason in error, and parse stops there and puts
 * the line number in front.
 */
#include "idle_battle/framework/CLayoutRecordFile.h"

#include "engine/files/FileUtils.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <unordered_map>
#include <vector>

namespace {

// The carriage return counts as a blank because getline cuts at the newline only; lines ending in
// CR LF would otherwise carry it into their values and fail the number parsers.
std::string trim(const std::string& text) {
    const char* blanks = " \t\r";
    size_t first = text.find_first_not_of(blanks);
    // Text made only of blanks has no first character to cut at, and substr with npos would throw.
    if (first == std::string::npos) {
        return {};
    }
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::vector<std::string> splitCommas(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) {
        parts.push_back(trim(part));
    }
    // getline yields no part after a final comma, so the empty one is added here: "1,2," gives
    // "1", "2" and "", and parsePair refuses it for having three parts. Empty text gives no parts.
    if (!text.empty() && text.back() == ',') {
        parts.emplace_back();
    }
    return parts;
}

// The number must fill the whole text: "-3" passes, while "12px", "+3" and values beyond 32 bits
// fail. On false, out may have changed already, as "12px" leaves 12 in it.
bool parseInt(const std::string& text, int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

bool parseFloat(const std::string& text, float& out) {
    if (text.empty()) {
        return false;
    }
    char* end = nullptr;
    float value = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it can't use, so "1.5x" leaves end short of the text's
    // end and fails. The finite check refuses "nan", "inf" and overflow such as "1e99".
    if (end != text.c_str() + text.size() || !std::isfinite(value)) {
        return false;
    }
    out = value;
    return true;
}

bool parseBool(const std::string& text, bool& out) {
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

// The parts are trimmed, so "10, 20" and "10,20" read alike. When only the second number is bad,
// first has already been written.
bool parsePair(const std::string& text, float& first, float& second) {
    std::vector<std::string> parts = splitCommas(text);
    return parts.size() == 2 && parseFloat(parts[0], first) && parseFloat(parts[1], second);
}

bool parseVec2(const std::string& text, engine::Vec2& out) {
    return parsePair(text, out.x, out.y);
}

bool parseSize(const std::string& text, engine::Size& out) {
    return parsePair(text, out.width, out.height);
}

// "r, g, b" (opaque) or "r, g, b, a", each 0-255.
bool parseColor(const std::string& text, engine::Color4B& out) {
    std::vector<std::string> parts = splitCommas(text);
    if (parts.size() != 3 && parts.size() != 4) {
        return false;
    }
    // The preset 255 stays as alpha when only three parts are given: "255, 128, 0" becomes 255,
    // 128, 0, 255.
    int32_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < parts.size(); ++i) {
        // The range is checked while the channel is still an int32_t; the cast to uint8_t below
        // would turn 256 into 0.
        if (!parseInt(parts[i], channels[i]) || channels[i] < 0 || channels[i] > 255) {
            return false;
        }
    }
    out = engine::Color4B(static_cast<uint8_t>(channels[0]), static_cast<uint8_t>(channels[1]),
                          static_cast<uint8_t>(channels[2]), static_cast<uint8_t>(channels[3]));
    return true;
}

// A setter writes one field of a record from its text and returns false when the text can't be
// converted, which setField reports as a bad value.
template <typename Record> using Setter = std::function<bool(Record&, const std::string&)>;
template <typename Record> using SetterTable = std::unordered_map<std::string, Setter<Record>>;

template <typename Record> Setter<Record> text(std::string Record::*field) {
    return [field](Record& r, const std::string& v) {
        r.*field = v;
        return true;
    };
}

// Record is named explicitly in each call because a pointer to a field inherited from a base class
// has the base's type; deduced from it, the setter would take the base instead of Record.
template <typename Record> void addBaseFields(SetterTable<Record>& table) {
    table["frameName"] = text<Record>(&Record::frameName);
    table["fileName"] = text<Record>(&Record::fileName);
    table["filePath"] = text<Record>(&Record::filePath);
    table["name"] = text<Record>(&Record::name);
    table["detailInfo"] = text<Record>(&Record::detailInfo);
}

// Binds a field to the parser for its type. The parser writes straight into the record, so a
// refused value can leave the field partly changed.
template <typename Record, typename Field>
Setter<Record> with(Field Record::*field, bool (*parser)(const std::string&, Field&)) {
    return [field, parser](Record& r, const std::string& v) { return parser(v, r.*field); };
}

// The table is built on the first call and shared by later ones. A new field of an image section
// needs its line here, or files that use it are refused as having an unknown field. "text" is
// missing on purpose: Reader::field takes it, since it belongs to labelTextKeys and not to the
// record.
const SetterTable<ImageResource>& imageFields() {
    static const SetterTable<ImageResource> table = [] {
        using R = ImageResource;
        SetterTable<R> t;
        addBaseFields(t);
        t["position"] = with<R, engine::Vec2>(&R::position, parseVec2);
        t["anchor"] = with<R, engine::Vec2>(&R::anchor, parseVec2);
        t["zOrder"] = with<R, int32_t>(&R::zOrder, parseInt);
        t["rotation"] = with<R, float>(&R::rotation, parseFloat);
        t["scale"] = with<R, engine::Vec2>(&R::scale, parseVec2);
        t["hidden"] = with<R, bool>(&R::hidden, parseBool);
        t["type"] = with<R, int32_t>(&R::type, parseInt);
        t["subType"] = with<R, int32_t>(&R::subType, parseInt);
        t["initialInfo"] = text<R>(&R::initialInfo);
        t["parentName"] = text<R>(&R::parentName);
        t["soundKey"] = text<R>(&R::soundKey);
        t["batchNodeName"] = text<R>(&R::batchNodeName);
        t["contentSize"] = with<R, engine::Size>(&R::contentSize, parseSize);
        t["scrollContainerSize"] = with<R, engine::Size>(&R::scrollContainerSize, parseSize);
        t["scrollViewSize"] = with<R, engine::Size>(&R::scrollViewSize, parseSize);
        t["scrollDirection"] = text<R>(&R::scrollDirection);
        t["listViewSize"] = with<R, engine::Size>(&R::listViewSize, parseSize);
        t["listDirection"] = text<R>(&R::listDirection);
        t["listItemsMargin"] = with<R, float>(&R::listItemsMargin, parseFloat);
        t["listItemSize"] = with<R, engine::Size>(&R::listItemSize, parseSize);
        t["toggleFirstName"] = text<R>(&R::toggleFirstName);
        t["toggleSecondName"] = text<R>(&R::toggleSecondName);
        t["toggleFirstDuration"] = with<R, float>(&R::toggleFirstDuration, parseFloat);
        t["toggleSecondDuration"] = with<R, float>(&R::toggleSecondDuration, parseFloat);
        t["destinationPos"] = with<R, engine::Vec2>(&R::destinationPos, parseVec2);
        t["dragScaleFactor"] = with<R, engine::Vec2>(&R::dragScaleFactor, parseVec2);
        t["fontFile"] = text<R>(&R::fontFile);
        t["fontSize"] = with<R, int32_t>(&R::fontSize, parseInt);
        t["textColor"] = with<R, engine::Color4B>(&R::textColor, parseColor);
        t["hAlignment"] = with<R, int32_t>(&R::hAlignment, parseInt);
        t["vAlignment"] = with<R, int32_t>(&R::vAlignment, parseInt);
        return t;
    }();
    return table;
}

const SetterTable<SoundResource>& soundFields() {
    static const SetterTable<SoundResource> table = [] {
        using R = SoundResource;
        SetterTable<R> t;
        addBaseFields(t);
        t["type"] = with<R, int32_t>(&R::type, parseInt);
        t["autoUnload"] = with<R, bool>(&R::autoUnload, parseBool);
        return t;
    }();
    return table;
}

// The base fields are left out, so a "name" line in a timeline section is refused: the name comes
// from the section header.
const SetterTable<LayoutAnimationRecord>& timelineFields() {
    static const SetterTable<LayoutAnimationRecord> table = [] {
        using R = LayoutAnimationRecord;
        SetterTable<R> t;
        t["file"] = text<R>(&R::file);
        t["parentName"] = text<R>(&R::parentName);
        t["position"] = with<R, engine::Vec2>(&R::position, parseVec2);
        t["zOrder"] = with<R, int32_t>(&R::zOrder, parseInt);
        t["clip"] = text<R>(&R::clip);
        t["loop"] = with<R, bool>(&R::loop, parseBool);
        return t;
    }();
    return table;
}

enum class Section { NONE, IMAGE, SOUND, TIMELINE };

// Parse state of one file: the section being filled and the record it fills.
struct Reader {
    LayoutRecords& out;
    Section section = Section::NONE;
    // Only the pointer that matches section is meant to be used; the others may be null or still
    // point to a record of an earlier section.
    ImageResource* image = nullptr;
    SoundResource* sound = nullptr;
    LayoutAnimationRecord* timeline = nullptr;
    std::string pendingText;

    // A label's text key is kept once its section ends, when its name is known.
    bool closeSection(std::string& error) {
        // Waiting for the end of the section lets "text" stand before or after "name". An empty
        // "text =" counts as no key, and if two labels share a name the later key replaces the
        // earlier one.
        if (section == Section::IMAGE && !pendingText.empty()) {
            if (image->name.empty()) {
                error = "a text key needs a named record";
                return false;
            }
            out.labelTextKeys[image->name] = pendingText;
        }
        if (section == Section::TIMELINE && timeline->file.empty()) {
            error = "timeline \"" + timeline->name + "\" has no file";
            return false;
        }
        pendingText.clear();
        section = Section::NONE;
        return true;
    }

    // Splits "image title_bg" into the kind "image" and the key "title_bg". Only the first space
    // separates them, so a key may contain spaces itself.
    bool openSection(const std::string& header, std::string& error) {
        size_t space = header.find(' ');
        std::string kind = header.substr(0, space);
        // The check for npos is needed because npos + 1 is 0, and a header without a space, such
        // as "image", would then become its own key.
        std::string key = space == std::string::npos ? std::string() : trim(header.substr(space + 1));
        if (key.empty()) {
            error = "section \"" + header + "\" has no key";
            return false;
        }
        if (kind == "image") {
            // Growing a deque at its end leaves its elements where they are, so the pointers kept
            // in the multimap stay valid as more records arrive; a vector could move them. A
            // repeated key adds a second entry, after the first. The key isn't copied into the
            // record's name.
            image = &out.imageStore.emplace_back();
            out.images.emplace(key, image);
            section = Section::IMAGE;
        } else if (kind == "sound") {
            sound = &out.soundStore.emplace_back();
            out.sounds.emplace(key, sound);
            section = Section::SOUND;
        } else if (kind == "timeline") {
            timeline = &out.animations.emplace_back();
            timeline->name = key;
            section = Section::TIMELINE;
        } else {
            error = "unknown section kind \"" + kind + "\"";
            return false;
        }
        return true;
    }

    // The value goes to the setter as trimmed text. An unknown field is an error and isn't
    // skipped, so a misspelt name shows up at load.
    template <typename Record>
    bool setField(const SetterTable<Record>& table, Record& record, const std::string& field,
                  const std::string& value, std::string& error) {
        auto found = table.find(field);
        if (found == table.end()) {
            error = "unknown field \"" + field + "\"";
            return false;
        }
        if (!found->second(record, value)) {
            error = "bad value for \"" + field + "\": \"" + value + "\"";
            return false;
        }
        return true;
    }

    bool field(const std::string& field, const std::string& value, std::string& error) {
        switch (section) {
        case Section::IMAGE:
            if (field == "text") {
                pendingText = value;
                return true;
            }
            return setField(imageFields(), *image, field, value, error);
        case Section::SOUND:
            return setField(soundFields(), *sound, field, value, error);
        case Section::TIMELINE:
            return setField(timelineFields(), *timeline, field, value, error);
        // Reached by a field line that stands before the first header.
        case Section::NONE:
            break;
        }
        error = "field outside a section";
        return false;
    }

    bool line(const std::string& raw, std::string& error) {
        std::string text = trim(raw);
        // A comment must start its line; a "#" further on is part of the value.
        if (text.empty() || text[0] == '#') {
            return true;
        }
        if (text.front() == '[') {
            // A lone "[" fails here too, since its last character isn't "]". Past this check the
            // text has at least two characters, so size() - 2 below can't wrap around.
            if (text.back() != ']') {
                error = "unclosed section header";
                return false;
            }
            // The old section must be closed first, because closeSection reads the current record,
            // which openSection replaces. A fault of the old section is therefore reported with
            // the line of the next header.
            return closeSection(error) && openSection(trim(text.substr(1, text.size() - 2)), error);
        }
        // Only the first "=" splits the line, so a value may contain more of them: "name = a=b"
        // sets name to "a=b".
        size_t equals = text.find('=');
        if (equals == std::string::npos) {
            error = "expected \"field = value\"";
            return false;
        }
        return field(trim(text.substr(0, equals)), trim(text.substr(equals + 1)), error);
    }
};

} // namespace

std::string CLayoutRecordFile::pathForScene(const std::string& sceneName) {
    return "idle_layout/" + sceneName + ".txt";
}

bool CLayoutRecordFile::load(const std::string& sceneName, LayoutRecords& out, std::string& error) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string path = pathForScene(sceneName);
    if (!files->isFileExist(path)) {
        error = path + ": no such record file";
        return false;
    }
    if (!parse(files->getStringFromFile(path), out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

// Records are added to whatever out already holds, and after a failure it keeps those read before
// the fault. Text without any section succeeds and adds nothing.
bool CLayoutRecordFile::parse(const std::string& text, LayoutRecords& out, std::string& error) {
    Reader reader{out, Section::NONE, nullptr, nullptr, nullptr, {}};
    std::stringstream stream(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(stream, raw)) {
        ++lineNumber;
        if (!reader.line(raw, error)) {
            error = "line " + std::to_string(lineNumber) + ": " + error;
            return false;
        }
    }
    // No header follows the last section, so it is closed here; without this its text key would be
    // lost and a timeline without a file would pass.
    if (!reader.closeSection(error)) {
        error = "line " + std::to_string(lineNumber) + ": " + error;
        return false;
    }
    return true;
}
