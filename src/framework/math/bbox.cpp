/*
 * Picks one of a box's eight corners by index, mixing components of its two extreme points.
 */
#include "framework/math/bbox.h"

namespace Math {

point bbox::corner_point(int i) const {
    const point& a = pmin;
    const point& b = pmax;
    switch (i) {
    case 0:
        return {a.x, a.y, a.z};
    case 1:
        return {a.x, b.y, a.z};
    case 2:
        return {b.x, b.y, a.z};
    case 3:
        return {b.x, a.y, a.z};
    case 4:
        // The far ring starts opposite corner 2, not corner 0: corners 4, 5, 6 and 7 face 2, 1, 0
        // and 3.
        return {b.x, b.y, b.z};
    case 5:
        return {a.x, b.y, b.z};
    case 6:
        return {a.x, a.y, b.z};
    default:
        return {b.x, a.y, b.z};
    }
}

} // namespace Math
