#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"

#include <string>

namespace engine {
class Node;
}

namespace engine::ui::picture {

// The pictures that widgets draw as parts: a sprite, or a nine-slice sprite when asked for, from a file
// or sprite-frame name. Cap insets are the left, top, right and bottom borders in pixels (origin.x,
// origin.y, size.width, size.height) that keep their size when the picture is stretched.

// A new picture, or null (logged) when the name resolves to nothing.
Node* create(const std::string& file, bool scale9, const Rect& capInsets);
// The picture's own size in design units.
Size naturalSize(const Node& picture);
// Stretches the picture over a box of the given size: centred in it, by scale or, for nine slices,
// by size.
void fit(Node& picture, const Size& size);

} // namespace engine::ui::picture

namespace engine {
class Mat4;
}

namespace engine::ui::picture {

// The smallest world rectangle that holds a node-space rectangle under the transform, for scissors.
Rect worldRect(const Mat4& transform, const Rect& local);

} // namespace engine::ui::picture
