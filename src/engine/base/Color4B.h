#pragma once

#include <cstdint>

namespace engine {

struct Color3B;
struct Color4F;

// Color4B is a colour with alpha and 8-bit channels, as vertices carry it.
struct Color4B {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color4B() = default;
    constexpr Color4B(uint8_t red, uint8_t green, uint8_t blue, uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color4B(const Color3B& c, uint8_t alpha);
    explicit Color4B(const Color4F& c);
    constexpr bool operator==(const Color4B&) const = default;

    static const Color4B WHITE;
    static const Color4B BLACK;
    static const Color4B RED;
    static const Color4B GREEN;
    static const Color4B BLUE;
    static const Color4B YELLOW;
    static const Color4B GRAY;
};

} // namespace engine
