/*
 * Draws a sprite frame stretched to any size while its corners keep theirs, by cutting it into up
 * to nine quads. Changes of frame, insets, mode or size rebuild the quads, and the tint is then
 * written into them. The insets are a rectangle around the stretchable middle, measured from the
 * frame's top left; they are stored as given and brought into range when used. Drawing passes on
 * the finished quads.
 */
#include "engine/render/Scale9Sprite.h"

#include "engine/render/SpriteFrameCache.h"

#include <algorithm>

namespace engine {

namespace {

struct Scale9SpriteFactory : Scale9Sprite {};

// The shared tail of the create functions: a sprite whose init fails is deleted and null returned,
// otherwise the caller gets it autoreleased.
template <class Init> Scale9Sprite* made(Init&& init) {
    auto* sprite = new Scale9SpriteFactory();
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

} // namespace

Scale9Sprite* Scale9Sprite::create() {
    // This sprite has no frame yet and draws nothing until setSpriteFrame gives it one.
    return made([](Scale9Sprite* s) { return s->init(); });
}

Scale9Sprite* Scale9Sprite::create(const std::string& fileOrFrameName, const Rect& capInsets) {
    // If the lookup gives null, initWithSpriteFrame refuses it and the result is null.
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(fileOrFrameName),
                                 capInsets);
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    return made([&](Scale9Sprite* s) { return s->initWithSpriteFrame(frame, capInsets); });
}

Scale9Sprite* Scale9Sprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return create(frameName, capInsets);
}

bool Scale9Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

bool Scale9Sprite::initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets) {
    if (frame == nullptr || !init()) {
        return false;
    }
    // The insets are stored first because setSpriteFrame already builds the quads from them.
    _capInsets = capInsets;
    setSpriteFrame(frame);
    return true;
}

void Scale9Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    const bool first = !_frame;
    _frame = frame;
    // Only the first frame, or one set while the size is zero, brings its own size. Later frames
    // are stretched to the size in place. The call to Node's version avoids a rebuild before the
    // one below.
    if (first || getContentSize().equals(Size::ZERO)) {
        Node::setContentSize(frame->getRect().size);
    }
    rebuild();
}

const Size& Scale9Sprite::getOriginalSize() const {
    static const Size none;
    return _frame ? _frame->getRect().size : none;
}

void Scale9Sprite::setCapInsets(const Rect& capInsets) {
    _capInsets = capInsets;
    rebuild();
}

// The four inset setters move one edge of the middle and keep the opposite one. On a 30x30 frame
// with default thirds, a left inset of 5 turns (10, 10, 10, 10) into (5, 10, 15, 10), with the
// right edge still at 20. Starting from the effective insets turns the default thirds into stored
// values.
void Scale9Sprite::setInsetLeft(float inset) {
    const Rect c = effectiveInsets();
    setCapInsets(Rect(inset, c.origin.y, c.getMaxX() - inset, c.size.height));
}

void Scale9Sprite::setInsetTop(float inset) {
    const Rect c = effectiveInsets();
    setCapInsets(Rect(c.origin.x, inset, c.size.width, c.getMaxY() - inset));
}

void Scale9Sprite::setInsetRight(float inset) {
    const Rect c = effectiveInsets();
    // The right inset counts from the frame's right edge, so it is turned into a width: 30 - 5 -
    // 10 = 15 for an inset of 5.
    setCapInsets(Rect(c.origin.x, c.origin.y, getOriginalSize().width - inset - c.origin.x, c.size.height));
}

void Scale9Sprite::setInsetBottom(float inset) {
    const Rect c = effectiveInsets();
    setCapInsets(Rect(c.origin.x, c.origin.y, c.size.width, getOriginalSize().height - inset - c.origin.y));
}

void Scale9Sprite::setScale9Enabled(bool enabled) {
    _scale9Enabled = enabled;
    rebuild();
}

void Scale9Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    rebuild();
}

Rect Scale9Sprite::effectiveInsets() const {
    const Size original = getOriginalSize();
    // A middle without width or height counts as not set, and the frame is cut into thirds.
    if (_capInsets.size.width <= 0 || _capInsets.size.height <= 0) {
        return Rect(original.width / 3, original.height / 3, original.width / 3, original.height / 3);
    }
    Rect c = _capInsets;
    // The origin is clamped first, so that the space left for the size can't be negative. On a
    // frame 30 wide, x 25 with width 10 becomes width 5.
    c.origin.x = std::clamp(c.origin.x, 0.0f, original.width);
    c.origin.y = std::clamp(c.origin.y, 0.0f, original.height);
    c.size.width = std::clamp(c.size.width, 0.0f, original.width - c.origin.x);
    c.size.height = std::clamp(c.size.height, 0.0f, original.height - c.origin.y);
    return c;
}

// Columns and rows are cut at the insets; texture rows run from the top, positions from the bottom.
void Scale9Sprite::rebuild() {
    _quads.clear();
    if (!_frame || !_frame->getTexture()) {
        return;
    }
    const Rect& frame = _frame->getRect();
    const Size& size = getContentSize();
    const float tw = float(_frame->getTexture()->getPixelsWide());
    const float th = float(_frame->getTexture()->getPixelsHigh());
    float texX[4];
    float texY[4]; // from the top
    float posX[4];
    float posY[4]; // from the bottom, matching texY reversed
    if (!_scale9Enabled) {
        // Doubling the outer cuts gives the border rows and columns no extent, so the loop below
        // emits just the middle cell, which is the whole frame.
        texX[0] = texX[1] = frame.getMinX();
        texX[2] = texX[3] = frame.getMaxX();
        texY[0] = texY[1] = frame.getMinY();
        texY[2] = texY[3] = frame.getMaxY();
        posX[0] = posX[1] = 0;
        posX[2] = posX[3] = size.width;
        posY[0] = posY[1] = size.height;
        posY[2] = posY[3] = 0;
    } else {
        const Rect c = effectiveInsets();
        const float left = c.origin.x;
        const float right = frame.size.width - c.getMaxX();
        const float top = c.origin.y;
        const float bottom = frame.size.height - c.getMaxY();
        // Caps that don't fit are shrunk together. Two caps of 15 in a width of 20 get the factor
        // 2/3 and meet at 10; unshrunk, they would overlap. The check for a sum above 0 avoids
        // dividing by zero.
        const float sx = left + right > size.width && left + right > 0 ? size.width / (left + right) : 1.0f;
        const float sy = top + bottom > size.height && top + bottom > 0 ? size.height / (top + bottom) : 1.0f;
        texX[0] = frame.getMinX();
        texX[1] = frame.getMinX() + c.origin.x;
        texX[2] = frame.getMinX() + c.getMaxX();
        texX[3] = frame.getMaxX();
        texY[0] = frame.getMinY();
        texY[1] = frame.getMinY() + c.origin.y;
        texY[2] = frame.getMinY() + c.getMaxY();
        texY[3] = frame.getMaxY();
        posX[0] = 0;
        posX[1] = left * sx;
        posX[2] = size.width - right * sx;
        posX[3] = size.width;
        posY[0] = size.height;
        posY[1] = size.height - top * sy;
        posY[2] = bottom * sy;
        posY[3] = 0;
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Cells without area are left out, such as the middle column when the caps meet, or a
            // border with an inset of 0.
            if (posX[col + 1] - posX[col] <= 0 || posY[row] - posY[row + 1] <= 0) {
                continue;
            }
            const float u0 = texX[col] / tw;
            const float u1 = texX[col + 1] / tw;
            const float v0 = texY[row] / th;
            const float v1 = texY[row + 1] / th;
            Quad q;
            // Row 0 is the top one: posY falls as texY grows, so the bottom corners take the
            // larger v.
            q.bl = {{posX[col], posY[row + 1]}, Color4B::WHITE, {u0, v1}};
            q.br = {{posX[col + 1], posY[row + 1]}, Color4B::WHITE, {u1, v1}};
            q.tl = {{posX[col], posY[row]}, Color4B::WHITE, {u0, v0}};
            q.tr = {{posX[col + 1], posY[row]}, Color4B::WHITE, {u1, v0}};
            _quads.push_back(q);
        }
    }
    // The new quads are still white and need the current tint.
    updateColor();
}

void Scale9Sprite::updateColor() {
    const Color3B& c = getDisplayedColor();
    const unsigned a = getDisplayedOpacity();
    // Colours are premultiplied: 255 at opacity 128 becomes 128.
    const Color4B color(uint8_t(c.r * a / 255), uint8_t(c.g * a / 255), uint8_t(c.b * a / 255), uint8_t(a));
    for (Quad& q : _quads) {
        q.bl.color = q.br.color = q.tl.color = q.tr.color = color;
    }
}

void Scale9Sprite::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    if (_quads.empty()) {
        return;
    }
    QuadBatch batch;
    // Quads exist only if the last rebuild found a frame with a texture. The renderer copies them
    // during the call, so a later rebuild may reuse the buffer.
    batch.texture = _frame->getTexture()->getName();
    batch.blend = _blend;
    batch.transform = &transform;
    batch.quads = _quads.data();
    batch.count = _quads.size();
    renderer.drawQuads(batch);
}

} // namespace engine
