#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::layout {

// Readers for the value texts of a layout file. Each returns nothing when the text is not exactly one
// value of its kind, so that the parser can name the attribute and line instead of guessing.

using Floats2 = std::array<float, 2>;
using Floats4 = std::array<float, 4>;
using Rgb = std::array<std::uint8_t, 3>;

struct OutlineValue {
    Rgb color{};
    float width = 0;
};

struct ShadowValue {
    Rgb color{};
    Floats2 offset{};
};

std::vector<std::string_view> splitList(std::string_view text, char separator);

std::optional<float> readFloat(std::string_view text);
std::optional<int> readInt(std::string_view text);
std::optional<bool> readBool(std::string_view text);
std::optional<std::uint8_t> readByte(std::string_view text);
std::optional<Floats2> readPair(std::string_view text);
// One number for both axes, or "x,y".
std::optional<Floats2> readScale(std::string_view text);
// "#RRGGBB".
std::optional<Rgb> readColor(std::string_view text);
// "left,top,right,bottom", none negative.
std::optional<Floats4> readInsets(std::string_view text);
// "#RRGGBB,width".
std::optional<OutlineValue> readOutline(std::string_view text);
// "#RRGGBB,dx,dy".
std::optional<ShadowValue> readShadow(std::string_view text);

} // namespace engine::layout
