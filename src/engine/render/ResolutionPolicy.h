#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine {

// How the design resolution is fitted into the window. The numbers are stored in settings.
enum class ResolutionPolicy {
    EXACT_FIT = 0,    // stretched to fill the window, proportions not kept
    NO_BORDER = 1,    // fills the window, proportions kept; the overflowing side is cut
    SHOW_ALL = 2,     // all of it visible, proportions kept; bars fill the rest
    FIXED_HEIGHT = 3, // the design height fills the window; the design width follows the window
    FIXED_WIDTH = 4,  // the design width fills the window; the design height follows the window
};

// Where the design area lands in a window, all in window points (y up from the window's bottom).
struct ViewLayout {
    Size designSize;  // after FIXED_HEIGHT or FIXED_WIDTH have adapted one side
    float scaleX = 1; // window points per design unit
    float scaleY = 1;
    Rect viewport;    // the design area in the window (may overflow it under NO_BORDER)
    Size visibleSize; // the part of the design area the window shows
    Vec2 visibleOrigin;

    static ViewLayout compute(const Size& frame, const Size& design, ResolutionPolicy policy);
    // A window point (x from the left, y from the top) in design units, y up.
    Vec2 windowToDesign(const Size& frame, float windowX, float windowY) const;
};

} // namespace engine
