/*
 * Checks the arithmetic of ViewLayout, which needs neither a window nor GL. One table of windows
 * and expected layouts drives two tests: the first compares the computed fields, the second sends
 * window points through windowToDesign and expects them to agree with those same fields. The other
 * tests work single points by hand and cover a window of zero size.
 */
#include "engine/render/ResolutionPolicy.h"

#include <gtest/gtest.h>

using engine::Rect;
using engine::ResolutionPolicy;
using engine::Size;
using engine::Vec2;
using engine::ViewLayout;

namespace {

// One window and the layout expected for a requested 1280 x 720 design. In the NO_BORDER row the
// scale is max(1280/1280, 1000/720) = 1.389, so the viewport is 1280 * 1.389 = 1777.8 wide and
// starts at (1280 - 1777.8) / 2 = -248.9. Of the design, 1280 / 1.389 = 921.6 units show, starting
// at (1280 - 921.6) / 2 = 179.2.
struct PolicyCase {
    ResolutionPolicy policy{};
    Size frame;
    Size design;   // after the policy
    Rect viewport; // window points
    Size visible;
    Vec2 origin;
};

// A 1280 x 720 design in windows wider and taller than 16:9.
const PolicyCase cases[] = {
    {ResolutionPolicy::EXACT_FIT, {1000, 1000}, {1280, 720}, {0, 0, 1000, 1000}, {1280, 720}, {0, 0}},
    {ResolutionPolicy::SHOW_ALL, {1280, 1000}, {1280, 720}, {0, 140, 1280, 720}, {1280, 720}, {0, 0}},
    {ResolutionPolicy::SHOW_ALL, {2000, 720}, {1280, 720}, {360, 0, 1280, 720}, {1280, 720}, {0, 0}},
    {ResolutionPolicy::NO_BORDER,
     {1280, 1000},
     {1280, 720},
     {-248.9f, 0, 1777.8f, 1000},
     {921.6f, 720},
     {179.2f, 0}},
    {ResolutionPolicy::FIXED_HEIGHT, {1600, 720}, {1600, 720}, {0, 0, 1600, 720}, {1600, 720}, {0, 0}},
    {ResolutionPolicy::FIXED_WIDTH, {640, 480}, {1280, 960}, {0, 0, 640, 480}, {1280, 960}, {0, 0}},
};

} // namespace

TEST(ResolutionPolicy, PlacesTheDesignAreaInTheWindow) {
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(int(c.policy));
        const ViewLayout layout = ViewLayout::compute(c.frame, Size(1280, 720), c.policy);
        // Differs from the requested size only under the FIXED policies: a 640 x 480 window with
        // FIXED_WIDTH has scale 640/1280 = 0.5, so the height becomes 480 / 0.5 = 960.
        EXPECT_EQ(layout.designSize, c.design);
        // The table is rounded to one decimal, hence the half-unit tolerance.
        EXPECT_NEAR(layout.viewport.origin.x, c.viewport.origin.x, 0.5f);
        EXPECT_NEAR(layout.viewport.origin.y, c.viewport.origin.y, 0.5f);
        EXPECT_NEAR(layout.viewport.size.width, c.viewport.size.width, 0.5f);
        EXPECT_NEAR(layout.viewport.size.height, c.viewport.size.height, 0.5f);
        EXPECT_NEAR(layout.visibleSize.width, c.visible.width, 0.5f);
        EXPECT_NEAR(layout.visibleSize.height, c.visible.height, 0.5f);
        EXPECT_NEAR(layout.visibleOrigin.x, c.origin.x, 0.5f);
        EXPECT_NEAR(layout.visibleOrigin.y, c.origin.y, 0.5f);
    }
}

TEST(ResolutionPolicy, WindowPointsBecomeDesignUnitsWithYUp) {
    // SHOW_ALL in a window twice the design size with a 100-point bar above and below.
    const Size frame(2560, 1640);
    // The scale is min(2560/1280, 1640/720) = 2, which leaves (1640 - 1440) / 2 = 100 points for
    // each bar. Window y runs down, so the design's bottom edge is at 100 + 1440 = 1540, and y =
    // 820 gives (1540 - 820) / 2 = 360.
    const ViewLayout fit = ViewLayout::compute(frame, Size(1280, 720), ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(fit.windowToDesign(frame, 0, 1540), Vec2(0, 0));        // bottom-left of the design area
    EXPECT_EQ(fit.windowToDesign(frame, 2560, 100), Vec2(1280, 720)); // top-right
    EXPECT_EQ(fit.windowToDesign(frame, 1280, 820), Vec2(640, 360));
    // A point on a bar lies outside the design area.
    EXPECT_LT(fit.windowToDesign(frame, 10, 1600).y, 0);

    // EXACT_FIT scales the axes apart.
    const Size square(640, 640);
    const ViewLayout stretched = ViewLayout::compute(square, Size(1280, 720), ResolutionPolicy::EXACT_FIT);
    // The scales are 640/1280 = 0.5 across and 640/720 = 0.889 up, so x = 320 / 0.5 = 640 and y =
    // (640 - 160) / 0.889 = 540.
    EXPECT_EQ(stretched.windowToDesign(square, 320, 160), Vec2(640, 540));
}

TEST(ResolutionPolicy, UnderEveryPolicyTheWindowsCentreAndCornersLandWhereTheyShow) {
    for (const PolicyCase& c : cases) {
        SCOPED_TRACE(int(c.policy));
        const ViewLayout layout = ViewLayout::compute(c.frame, Size(1280, 720), c.policy);
        const Vec2 centre = layout.windowToDesign(c.frame, c.frame.width / 2, c.frame.height / 2);
        EXPECT_NEAR(centre.x, c.design.width / 2, 0.5f);
        EXPECT_NEAR(centre.y, c.design.height / 2, 0.5f);
        if (c.policy == ResolutionPolicy::SHOW_ALL) {
            continue; // its bars lie outside the visible area
        }
        // Window y grows downwards, so the bottom-left corner has y equal to the frame height and
        // the top-right has y = 0.
        const Vec2 bottomLeft = layout.windowToDesign(c.frame, 0, c.frame.height);
        const Vec2 topRight = layout.windowToDesign(c.frame, c.frame.width, 0);
        EXPECT_NEAR(bottomLeft.x, c.origin.x, 0.5f);
        EXPECT_NEAR(bottomLeft.y, c.origin.y, 0.5f);
        EXPECT_NEAR(topRight.x, c.origin.x + c.visible.width, 0.5f);
        EXPECT_NEAR(topRight.y, c.origin.y + c.visible.height, 0.5f);
    }
}

TEST(ResolutionPolicy, AnEmptyWindowKeepsTheDesign) {
    // Scales taken from a zero-size window would be 0, and dividing by them would give no usable
    // size. The layout must fall back to scale 1 with the whole design visible.
    const ViewLayout layout = ViewLayout::compute(Size(0, 0), Size(1280, 720), ResolutionPolicy::NO_BORDER);
    EXPECT_EQ(layout.visibleSize, Size(1280, 720));
    EXPECT_EQ(layout.scaleX, 1.0f);
}
