/*
 * Draws a panel's background and confines its contents to its box. The image setters end in
 * rebuildBackGroundImage, which replaces the picture part, and onSizeChanged stretches that part
 * again. At render time visit sets the scissor around the whole subtree, while draw adds the plain
 * colour as a single quad.
 */
#include "engine/widgets/Layout.h"

#include "engine/render/Renderer.h"
#include "engine/widgets/Picture.h"

#include <algorithm>
#include <array>

namespace engine::ui {

Layout* Layout::create() {
    auto* layout = new Layout();
    if (!layout->init()) {
        delete layout;
        return nullptr;
    }
    layout->autorelease();
    return layout;
}

bool Layout::init() {
    if (!Widget::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    return true;
}

Widget* Layout::createCloneInstance() const {
    return Layout::create();
}

void Layout::copySpecialProperties(const Widget* model) {
    const auto* panel = dynamic_cast<const Layout*>(model);
    if (!panel) {
        return;
    }
    _colorType = panel->_colorType;
    _backGroundColor = panel->_backGroundColor;
    _backGroundOpacity = panel->_backGroundOpacity;
    _capInsets = panel->_capInsets;
    _scale9 = panel->_scale9;
    _clippingEnabled = panel->_clippingEnabled;
    // Comes last because it builds the picture at once from the insets and nine-slice flag copied
    // above.
    setBackGroundImage(panel->_backGroundFile);
}

void Layout::setBackGroundImage(const std::string& file) {
    _backGroundFile = file;
    rebuildBackGroundImage();
}

void Layout::setBackGroundImageCapInsets(const Rect& insets) {
    _capInsets = insets;
    // Giving insets switches nine slices on by itself; setBackGroundImageScale9Enabled(false)
    // switches them off and keeps the insets.
    _scale9 = true;
    rebuildBackGroundImage();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
    _scale9 = enabled;
    rebuildBackGroundImage();
}

void Layout::removeBackGroundImage() {
    setBackGroundImage({});
}

void Layout::rebuildBackGroundImage() {
    if (_backGroundPart) {
        removePart(_backGroundPart);
        _backGroundPart = nullptr;
    }
    // removeBackGroundImage relies on this: an empty name drops the old picture and builds none.
    if (_backGroundFile.empty()) {
        return;
    }
    _backGroundPart = picture::create(_backGroundFile, _scale9, _capInsets);
    if (_backGroundPart) {
        picture::fit(*_backGroundPart, getContentSize());
        addPart(_backGroundPart, -1);
    }
}

void Layout::onSizeChanged() {
    if (_backGroundPart) {
        picture::fit(*_backGroundPart, getContentSize());
    }
}

// The result is the upright rectangle around the box: a 100 by 100 box turned by 45 degrees gives
// about 141 by 141, so a turned panel clips more loosely than its outline.
Rect Layout::getClippingRect() const {
    const AffineTransform toWorld = getNodeToWorldAffineTransform();
    const Size& size = getContentSize();
    const std::array<Vec2, 4> corners{Vec2(0, 0), Vec2(size.width, 0), Vec2(0, size.height),
                                      Vec2(size.width, size.height)};
    Vec2 low = toWorld.apply(corners[0]);
    // Both extremes start from a real corner; starting from zero would pull the world origin into
    // the rectangle.
    Vec2 high = low;
    for (const auto& corner : corners) {
        const Vec2 p = toWorld.apply(corner);
        low = Vec2(std::min(low.x, p.x), std::min(low.y, p.y));
        high = Vec2(std::max(high.x, p.x), std::max(high.y, p.y));
    }
    return Rect(low, Size(high.x - low.x, high.y - low.y));
}

void Layout::visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) {
    if (!_clippingEnabled || !isVisible()) {
        Widget::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // Push and pop must stay paired around the visit, or the scissor would go on clipping what is
    // drawn next.
    renderer.pushScissor(getClippingRect());
    Widget::visit(renderer, parentTransform, parentFlags);
    renderer.popScissor();
}

void Layout::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    if (_colorType == BackGroundColorType::SOLID) {
        const Size& size = getContentSize();
        // Opacities multiply: 128 on a panel displayed at 128 gives 128 * 128 / 255 = 64. A red of
        // 200 under a white tint is then stored as 200 * 64 / 255 = 50.
        const uint8_t alpha = static_cast<uint8_t>(_backGroundOpacity * getDisplayedOpacity() / 255);
        const Color3B& tint = getDisplayedColor();
        // Premultiplied, as the renderer blends.
        const Color4B color(static_cast<uint8_t>(_backGroundColor.r * tint.r / 255 * alpha / 255),
                            static_cast<uint8_t>(_backGroundColor.g * tint.g / 255 * alpha / 255),
                            static_cast<uint8_t>(_backGroundColor.b * tint.b / 255 * alpha / 255), alpha);
        const Quad quad{{Vec2(0, 0), color, {}},
                        {Vec2(size.width, 0), color, {}},
                        {Vec2(0, size.height), color, {}},
                        {Vec2(size.width, size.height), color, {}}};
        // The batch holds only a pointer, so the matrix goes into a member that outlasts this
        // call.
        _drawTransform = transform;
        QuadBatch batch;
        batch.transform = &_drawTransform;
        batch.quads = &quad;
        batch.count = 1;
        renderer.drawQuads(batch);
    }
    Widget::draw(renderer, transform, flags);
}

} // namespace engine::ui
