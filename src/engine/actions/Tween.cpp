/*
 * Computes eased progress with stateless functions that depend on their arguments alone. The
 * in-out forms squeeze an accelerating curve into the first half and its mirror into the second.
 * Results may leave the 0 to 1 range in the back and elastic curves.
 */
#include "engine/actions/Tween.h"

#include <cmath>
#include <numbers>

namespace engine::tween {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// How far the back curves overshoot.
constexpr float kBackOvershoot = 1.70158f;

} // namespace

float easeIn(float t, float rate) {
    return std::pow(t, rate);
}

float easeOut(float t, float rate) {
    // The inverse of easeIn for the same nonzero rate: at rate 2, 0.25 becomes 0.5.
    return std::pow(t, 1.0f / rate);
}

float easeInOut(float t, float rate) {
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * std::pow(t, rate);
    }
    // At rate 2, t = 0.75 doubles to 1.5 and gives 1 - 0.5 * 0.25 = 0.875.
    return 1.0f - 0.5f * std::pow(2.0f - t, rate);
}

float sineEaseIn(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}

float sineEaseOut(float t) {
    return std::sin(t * kPi / 2.0f);
}

float sineEaseInOut(float t) {
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float backEaseIn(float t) {
    // The bracket is negative for small t, so the curve first dips below 0: at 0.5 it gives about
    // -0.088.
    return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
}

float backEaseOut(float t) {
    t -= 1.0f;
    return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
}

float backEaseInOut(float t) {
    const float s = kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * (t * t * ((s + 1.0f) * t - s));
    }
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

float elasticEaseIn(float t, float period) {
    // The ends are returned outright because the formula leaves a small remainder at 0. The period
    // must not be zero.
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    // A quarter period of shift puts the sine at its peak at the end, so the curve arrives at 1.
    const float s = period / 4.0f;
    t -= 1.0f;
    return -std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / period);
}

float elasticEaseOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    const float s = period / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / period) + 1.0f;
}

float elasticEaseInOut(float t, float period) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    return t < 0.5f ? 0.5f * elasticEaseIn(t * 2.0f, period)
                    : 0.5f * elasticEaseOut(t * 2.0f - 1.0f, period) + 0.5f;
}

float bounceEaseOut(float t) {
    // Four parabolas of equal steepness meet at height 1, with low points at 0, 0.75, 0.9375 and
    // 0.984375. For t = 0.5 the second applies and gives 0.765625.
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float bounceEaseIn(float t) {
    return 1.0f - bounceEaseOut(1.0f - t);
}

float bounceEaseInOut(float t) {
    return t < 0.5f ? 0.5f * bounceEaseIn(t * 2.0f) : 0.5f * bounceEaseOut(t * 2.0f - 1.0f) + 0.5f;
}

float expoEaseIn(float t) {
    // The power is still about 0.001 at t = 0, so that end is set to 0 explicitly.
    return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
}

float expoEaseOut(float t) {
    return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
}

float expoEaseInOut(float t) {
    if (t <= 0.0f || t >= 1.0f) {
        return t <= 0.0f ? 0.0f : 1.0f;
    }
    t *= 2.0f;
    if (t < 1.0f) {
        return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    }
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

} // namespace engine::tween
