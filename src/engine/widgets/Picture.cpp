/*
 * Helpers for widgets that show a picture, either a plain sprite or a scale-9 one. create makes
 * the node, naturalSize tells its unstretched size, and fit centres and stretches it over a
 * widget's area. worldRect turns a local rectangle into the upright one around it after a
 * transform.
 */
#include "engine/widgets/Picture.h"

#include "engine/base/Mat4.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <array>

namespace engine::ui::picture {

Node* create(const std::string& file, bool scale9, const Rect& capInsets) {
    if (!scale9) {
        return Sprite::create(file);
    }
    Scale9Sprite* sprite = Scale9Sprite::create(file);
    if (!sprite) {
        return nullptr;
    }
    // The borders become the centre piece that stretches.
    const Size whole = sprite->getOriginalSize();
    // The rectangle is read as four border widths: origin for left and top, size for right and
    // bottom. Borders 10, 5, 20 and 15 on a picture of 100 by 60 leave a centre of 70 by 40. If
    // all are zero, the sprite keeps the insets it has.
    const float left = capInsets.origin.x;
    const float top = capInsets.origin.y;
    const float right = capInsets.size.width;
    const float bottom = capInsets.size.height;
    if (left + right + top + bottom > 0) {
        sprite->setCapInsets(Rect(left, top, std::max(0.0f, whole.width - left - right),
                                  std::max(0.0f, whole.height - top - bottom)));
    }
    return sprite;
}

Size naturalSize(const Node& picture) {
    // fit changes a scale-9 sprite's content size, so that no longer tells the natural one.
    if (const auto* sprite = dynamic_cast<const Scale9Sprite*>(&picture)) {
        return sprite->getOriginalSize();
    }
    return picture.getContentSize();
}

void fit(Node& picture, const Size& size) {
    picture.setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    picture.setPosition(Vec2(size.width / 2, size.height / 2));
    if (auto* sprite = dynamic_cast<Scale9Sprite*>(&picture)) {
        sprite->setContentSize(size);
        sprite->setScale(1);
        return;
    }
    const Size own = picture.getContentSize();
    // A picture without width keeps scale 1, which avoids dividing by zero; one 50 wide in an area
    // of 200 gets 4.
    picture.setScaleX(own.width > 0 ? size.width / own.width : 1);
    picture.setScaleY(own.height > 0 ? size.height / own.height : 1);
}

Rect worldRect(const Mat4& transform, const Rect& local) {
    const std::array<Vec2, 4> corners{
        Vec2(local.getMinX(), local.getMinY()), Vec2(local.getMaxX(), local.getMinY()),
        Vec2(local.getMinX(), local.getMaxY()), Vec2(local.getMaxX(), local.getMaxY())};
    Vec2 low = transform.transformPoint(corners[0]);
    Vec2 high = low;
    // All four corners count, because under rotation any of them can be outermost: 10 by 4 turned
    // a quarter becomes 4 by 10.
    for (const auto& corner : corners) {
        const Vec2 p = transform.transformPoint(corner);
        low = Vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = Vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

} // namespace engine::ui::picture
