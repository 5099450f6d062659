/*
 * Maps the progress between two keyframes along a named curve. easeFromName looks a name up in
 * kNames when a layout is read, and applyEase evaluates the curve, settling both ends itself
 * before it calls curve. Several out and in-out forms are derived from the in form by mirroring,
 * so one formula serves them all.
 */
#include "engine/layout/Easing.h"

#include "engine/actions/Tween.h"

#include <array>
#include <cmath>

namespace engine::layout {

namespace {

struct EaseName {
    std::string_view name;
    Ease ease;
};

// The match is exact, case included, and a curve without an entry here cannot be named in a
// layout.
constexpr std::array<EaseName, 23> kNames{{
    {"linear", Ease::Linear},           {"hold", Ease::Hold},
    {"sineIn", Ease::SineIn},           {"sineOut", Ease::SineOut},
    {"sineInOut", Ease::SineInOut},     {"quadIn", Ease::QuadIn},
    {"quadOut", Ease::QuadOut},         {"quadInOut", Ease::QuadInOut},
    {"cubicIn", Ease::CubicIn},         {"cubicOut", Ease::CubicOut},
    {"cubicInOut", Ease::CubicInOut},   {"expoIn", Ease::ExpoIn},
    {"expoOut", Ease::ExpoOut},         {"expoInOut", Ease::ExpoInOut},
    {"backIn", Ease::BackIn},           {"backOut", Ease::BackOut},
    {"backInOut", Ease::BackInOut},     {"elasticIn", Ease::ElasticIn},
    {"elasticOut", Ease::ElasticOut},   {"elasticInOut", Ease::ElasticInOut},
    {"bounceIn", Ease::BounceIn},       {"bounceOut", Ease::BounceOut},
    {"bounceInOut", Ease::BounceInOut},
}};

// The curves the ease actions use serve the keyframes too; the elastic ones swing with this period.
constexpr float kElasticPeriod = 0.3f;

float elasticOut(float t) {
    return tween::elasticEaseOut(t, kElasticPeriod);
}

// The in-out form of a curve: the in half, then the out half mirrored.
template <typename In> float inOut(float t, In in) {
    // With x * x, t = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875; the halves
    // meet at 0.5 when in(1) is 1.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float expoIn(float t) {
    // The small term pulls the start towards 0: at t = 0 the power is about 0.00098, and taking
    // off 0.001 leaves about -0.00002. At t = 1 the term is gone.
    return std::pow(2.0f, 10 * (t - 1)) - 0.001f * (1 - t);
}
float backIn(float t) {
    return tween::backEaseIn(t);
}
float elasticIn(float t) {
    return 1 - elasticOut(1 - t);
}
float bounceIn(float t) {
    return tween::bounceEaseIn(t);
}

float curve(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Hold:
        return 0;
    case Ease::SineIn:
        return tween::sineEaseIn(t);
    case Ease::SineOut:
        return tween::sineEaseOut(t);
    case Ease::SineInOut:
        return tween::sineEaseInOut(t);
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return t * (2 - t);
    case Ease::QuadInOut:
        return inOut(t, [](float x) { return x * x; });
    case Ease::CubicIn:
        return t * t * t;
    case Ease::CubicOut:
        return 1 - std::pow(1 - t, 3.0f);
    case Ease::CubicInOut:
        return inOut(t, [](float x) { return x * x * x; });
    case Ease::ExpoIn:
        return expoIn(t);
    case Ease::ExpoOut:
        // The in curve turned about its middle: expoIn(0.5) is about 0.031, so this gives about
        // 0.969.
        return 1 - expoIn(1 - t);
    case Ease::ExpoInOut:
        return inOut(t, expoIn);
    case Ease::BackIn:
        return backIn(t);
    case Ease::BackOut:
        return 1 - backIn(1 - t);
    case Ease::BackInOut:
        return inOut(t, backIn);
    case Ease::ElasticIn:
        return elasticIn(t);
    case Ease::ElasticOut:
        return elasticOut(t);
    case Ease::ElasticInOut:
        return inOut(t, elasticIn);
    case Ease::BounceIn:
        return bounceIn(t);
    case Ease::BounceOut:
        return tween::bounceEaseOut(t);
    case Ease::BounceInOut:
        return inOut(t, bounceIn);
    }
    return t;
}

} // namespace

std::optional<Ease> easeFromName(std::string_view name) {
    for (const auto& entry : kNames) {
        if (entry.name == name) {
            return entry.ease;
        }
    }
    return std::nullopt;
}

float applyEase(Ease ease, float t) {
    // The ends are exact here whatever the formula yields there, so a key's value is met
    // precisely. In between a result may leave the range 0 to 1, as expoIn does just above 0.
    if (t <= 0) {
        return 0;
    }
    if (t >= 1) {
        return 1;
    }
    return curve(ease, t);
}

} // namespace engine::layout
