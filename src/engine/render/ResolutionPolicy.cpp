/*
 * Works out scale, viewport and visible area for a design size in a window, and turns window
 * points back into design units with the result.
 */
#include "engine/render/ResolutionPolicy.h"

#include <algorithm>
#include <cmath>

namespace engine {

ViewLayout ViewLayout::compute(const Size& frame, const Size& design, ResolutionPolicy policy) {
    ViewLayout layout;
    layout.designSize = design;
    // Without this, a zero size would lead to a division by zero. The scales stay at 1, so
    // windowToDesign still works.
    if (frame.width <= 0 || frame.height <= 0 || design.width <= 0 || design.height <= 0) {
        layout.visibleSize = design;
        return layout;
    }
    float scaleX = frame.width / design.width;
    float scaleY = frame.height / design.height;
    // For a 1200x600 window and a 400x300 design the scales are 3 and 2. NO_BORDER takes 3,
    // putting the viewport at y -150 with 400x200 visible from (0, 50). SHOW_ALL takes 2 and
    // leaves bars of 200 at the sides. FIXED_HEIGHT takes 2 and widens the design to 600.
    switch (policy) {
    case ResolutionPolicy::EXACT_FIT:
        break;
    case ResolutionPolicy::NO_BORDER:
        scaleX = scaleY = std::max(scaleX, scaleY);
        break;
    case ResolutionPolicy::SHOW_ALL:
        scaleX = scaleY = std::min(scaleX, scaleY);
        break;
    case ResolutionPolicy::FIXED_HEIGHT:
        scaleX = scaleY;
        // Rounding up keeps the design area from falling short of the window; it may overlap by
        // less than one unit.
        layout.designSize.width = std::ceil(frame.width / scaleX);
        break;
    case ResolutionPolicy::FIXED_WIDTH:
        scaleY = scaleX;
        layout.designSize.height = std::ceil(frame.height / scaleY);
        break;
    }
    layout.scaleX = scaleX;
    layout.scaleY = scaleY;
    const float w = layout.designSize.width * scaleX;
    const float h = layout.designSize.height * scaleY;
    layout.viewport = Rect((frame.width - w) / 2, (frame.height - h) / 2, w, h);
    if (policy == ResolutionPolicy::NO_BORDER) {
        layout.visibleSize = Size(frame.width / scaleX, frame.height / scaleY);
    } else {
        layout.visibleSize = layout.designSize;
    }
    layout.visibleOrigin = Vec2((layout.designSize.width - layout.visibleSize.width) / 2,
                                (layout.designSize.height - layout.visibleSize.height) / 2);
    return layout;
}

// The frame must be the one the layout was computed for. Points in the bars give coordinates
// outside the design area.
Vec2 ViewLayout::windowToDesign(const Size& frame, float windowX, float windowY) const {
    const float fromBottom = frame.height - windowY;
    return Vec2((windowX - viewport.origin.x) / scaleX, (fromBottom - viewport.origin.y) / scaleY);
}

} // namespace engine
