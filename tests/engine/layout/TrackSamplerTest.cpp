/*
 * Samples short hand-made tracks at chosen frames and compares the values, then checks the easing
 * curves on their own. The track tests cover holding, easing and the limits on colours; the curve
 * test covers the end points that make neighbouring key spans join without a jump.
 */
#include "engine/layout/TrackSampler.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::layout {
namespace {

KeyDesc key(int frame, float a, float b = 0, float c = 0, Ease ease = Ease::Linear) {
    KeyDesc k;
    k.frame = frame;
    k.number = {a, b, c};
    k.ease = ease;
    return k;
}

TEST(TrackSampler, HoldsOutsideTheKeysAndInterpolatesBetween) {
    TrackDesc track;
    track.property = TrackProperty::Position;
    track.keys = {key(10, 0, 100), key(20, 50, 0, 0, Ease::Hold), key(30, 90, 90)};
    struct Case {
        int frame;
        float x, y;
    };
    // Frame 15 is halfway from 10 to 20, so x is 25 and y is 50; frame 19 is nine tenths along,
    // giving 45 and 10. The key at 20 holds, so frame 29 still shows 50,0 and the change comes at
    // 30.
    for (const Case c : {Case{0, 0, 100}, Case{10, 0, 100}, Case{15, 25, 50}, Case{19, 45, 10},
                         Case{20, 50, 0}, Case{29, 50, 0}, Case{30, 90, 90}, Case{400, 90, 90}}) {
        const auto value = sampleTrack(track, c.frame);
        EXPECT_FLOAT_EQ(value.number[0], c.x) << "frame " << c.frame;
        EXPECT_FLOAT_EQ(value.number[1], c.y) << "frame " << c.frame;
    }
}

TEST(TrackSampler, EasesAlongTheEarlierKeysCurve) {
    TrackDesc track;
    track.property = TrackProperty::Scale;
    track.keys = {key(0, 0, 0, 0, Ease::QuadIn), key(10, 1, 1)};
    // Halfway through the span the quadratic curve gives 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(sampleTrack(track, 5).number[0], 0.25f);
    track.keys[0].ease = Ease::BackOut;
    EXPECT_GT(sampleTrack(track, 7).number[0], 1.0f) << "back out overshoots before it settles";
}

TEST(TrackSampler, KeepsOvershootingChannelsInRange) {
    TrackDesc track;
    track.property = TrackProperty::Color;
    track.keys = {key(0, 0, 200, 10, Ease::BackOut), key(10, 255, 255, 20)};
    // At 0.7 the back out curve is already past 1, so the first two channels would exceed 255 and
    // are clamped. The third goes a little past 20, far from the limit, so there the rounding to a
    // whole number shows.
    const auto value = sampleTrack(track, 7);
    EXPECT_EQ(value.number[0], 255.0f);
    EXPECT_EQ(value.number[1], 255.0f);
    EXPECT_EQ(value.number[2], std::round(value.number[2]));
}

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on BounceInOut being the last enumerator and on the values running from 0 without
    // gaps; a curve added after it would go untested.
    for (int i = 0; i <= static_cast<int>(Ease::BounceInOut); ++i) {
        const auto ease = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(applyEase(ease, 0), 0) << i;
        EXPECT_FLOAT_EQ(applyEase(ease, 1), 1) << i;
        // Hold stays at 0 until the very end and then steps to 1, so a value near 1 just before
        // the end cannot be asked of it.
        if (ease != Ease::Hold) {
            EXPECT_NEAR(applyEase(ease, 0.999f), 1, 0.05) << "curve " << i << " jumps at its end";
            EXPECT_NEAR(applyEase(ease, 0.001f), 0, 0.05) << "curve " << i << " jumps at its start";
        }
    }
    EXPECT_NEAR(applyEase(Ease::SineInOut, 0.5f), 0.5f, 1e-6);
    EXPECT_LT(applyEase(Ease::BackIn, 0.2f), 0.0f);
}

} // namespace
} // namespace engine::layout
