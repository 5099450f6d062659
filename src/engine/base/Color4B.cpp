/*
 * Defines the named colours, all opaque, and the conversions from Color3B, which needs an alpha
 * supplied, and from Color4F, which brings its own.
 */
#include "engine/base/Color4B.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Color3B.h"
#include "engine/base/Color4F.h"

namespace engine {

namespace {

// Clamping keeps 1.2 at 255 instead of wrapping, and rounding instead of truncating lets a byte
// divided by 255 come back unchanged.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

} // namespace

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::RED{255, 0, 0, 255};
const Color4B Color4B::GREEN{0, 255, 0, 255};
const Color4B Color4B::BLUE{0, 0, 255, 255};
const Color4B Color4B::YELLOW{255, 255, 0, 255};
const Color4B Color4B::GRAY{166, 166, 166, 255};

Color4B::Color4B(const Color3B& c, uint8_t alpha) : r(c.r), g(c.g), b(c.b), a(alpha) {}

Color4B::Color4B(const Color4F& c) : r(toByte(c.r)), g(toByte(c.g)), b(toByte(c.b)), a(toByte(c.a)) {}

} // namespace engine
