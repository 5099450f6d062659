#pragma once

#include "framework/math/float4.h"

namespace Math {

// An axis-aligned box given by its smallest and largest corner.
struct bbox {
    point pmin;
    point pmax;

    // Corners 0 to 3 go round the near face (min z), 4 to 7 round the far one; any other index gives
    // corner 7.
    point corner_point(int i) const;
};

} // namespace Math
