#pragma once

namespace engine {

struct Color3B;
struct Color4B;

// Color4F is a colour with alpha as floats from 0 to 1, the form shaders and blending work in.
struct Color4F {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color4F() = default;
    constexpr Color4F(float red, float green, float blue, float alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    Color4F(const Color3B& c, float alpha);
    explicit Color4F(const Color4B& c);
    constexpr bool operator==(const Color4F&) const = default;

    static const Color4F WHITE;
    static const Color4F BLACK;
    static const Color4F RED;
    static const Color4F GREEN;
    static const Color4F BLUE;
};

} // namespace engine
