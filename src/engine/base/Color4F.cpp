/*
 * Defines the named colours and the conversions from byte channels, which divide by 255 so that
 * 255 becomes exactly 1 and 51 becomes 0.2.
 */
#include "engine/base/Color4F.h"

#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"

namespace engine {

const Color4F Color4F::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const Color4F Color4F::BLACK{0.0f, 0.0f, 0.0f, 1.0f};
const Color4F Color4F::RED{1.0f, 0.0f, 0.0f, 1.0f};
const Color4F Color4F::GREEN{0.0f, 1.0f, 0.0f, 1.0f};
const Color4F Color4F::BLUE{0.0f, 0.0f, 1.0f, 1.0f};

// Alpha is already a float from 0 to 1 here and is not divided.
Color4F::Color4F(const Color3B& c, float alpha)
    : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(alpha) {}

Color4F::Color4F(const Color4B& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

} // namespace engine
