/*
 * Turns attribute text into typed values, giving nothing when the text does not fit, so no reader
 * throws for a bad value. Compound values are cut at the commas by splitList(), checked for the
 * exact number of parts, and passed piece by piece to the single-value readers. The functions
 * share no state and can be called in any order.
 */
#include "engine/layout/LayoutValues.h"

#include <charconv>
#include <cmath>

namespace engine::layout {

namespace {

std::string_view trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// from_chars stops at the first character it cannot use, so the end is compared too: "1G" would
// otherwise be read as 1.
std::optional<int> readHexByte(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Returns at least one part and keeps empty ones, so "1,,2" gives three parts and "1," gives two;
// the callers' count checks rely on this. The parts are views into text and must not outlive it.
std::vector<std::string_view> splitList(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        parts.push_back(trim(text.substr(start, at == std::string_view::npos ? at : at - start)));
        if (at == std::string_view::npos) {
            return parts;
        }
        start = at + 1;
    }
}

std::optional<float> readFloat(std::string_view text) {
    text = trim(text);
    // from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses trailing text such as "1.5px". The isfinite test is needed because
    // from_chars also reads "inf" and "nan" successfully.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> readInt(std::string_view text) {
    text = trim(text);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> readBool(std::string_view text) {
    text = trim(text);
    if (text == "true") {
        return true;
    }
    if (text == "false") {
        return false;
    }
    return std::nullopt;
}

std::optional<std::uint8_t> readByte(std::string_view text) {
    const auto value = readInt(text);
    // The range is tested on the int, before narrowing; a cast alone would turn 256 into 0.
    if (!value || *value < 0 || *value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*value);
}

std::optional<Floats2> readPair(std::string_view text) {
    const auto parts = splitList(text, ',');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto x = readFloat(parts[0]);
    const auto y = readFloat(parts[1]);
    if (!x || !y) {
        return std::nullopt;
    }
    return Floats2{*x, *y};
}

// A comma selects the pair form, so "1," fails instead of falling back to one number. A single "2"
// becomes {2, 2}.
std::optional<Floats2> readScale(std::string_view text) {
    if (text.find(',') != std::string_view::npos) {
        return readPair(text);
    }
    const auto both = readFloat(text);
    if (!both) {
        return std::nullopt;
    }
    return Floats2{*both, *both};
}

std::optional<Rgb> readColor(std::string_view text) {
    text = trim(text);
    if (text.size() != 7 || text.front() != '#') {
        return std::nullopt;
    }
    Rgb color{};
    for (std::size_t i = 0; i < 3; ++i) {
        // The pairs start at offsets 1, 3 and 5, within the seven characters checked above:
        // "#FF8000" gives 255, 128, 0.
        const auto byte = readHexByte(text.substr(1 + 2 * i, 2));
        if (!byte) {
            return std::nullopt;
        }
        color[i] = static_cast<std::uint8_t>(*byte);
    }
    return color;
}

std::optional<Floats4> readInsets(std::string_view text) {
    const auto parts = splitList(text, ',');
    if (parts.size() != 4) {
        return std::nullopt;
    }
    Floats4 insets{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto value = readFloat(parts[i]);
        if (!value || *value < 0) {
            return std::nullopt;
        }
        insets[i] = *value;
    }
    return insets;
}

std::optional<OutlineValue> readOutline(std::string_view text) {
    const auto parts = splitList(text, ',');
    if (parts.size() != 2) {
        return std::nullopt;
    }
    const auto color = readColor(parts[0]);
    const auto width = readFloat(parts[1]);
    if (!color || !width || *width < 0) {
        return std::nullopt;
    }
    return OutlineValue{*color, *width};
}

// Unlike the outline width, the offsets may be negative: "#000000,2,-2" is accepted.
std::optional<ShadowValue> readShadow(std::string_view text) {
    const auto parts = splitList(text, ',');
    if (parts.size() != 3) {
        return std::nullopt;
    }
    const auto color = readColor(parts[0]);
    const auto dx = readFloat(parts[1]);
    const auto dy = readFloat(parts[2]);
    if (!color || !dx || !dy) {
        return std::nullopt;
    }
    return ShadowValue{*color, {*dx, *dy}};
}

} // namespace engine::layout
