/*
 * Keeps one quad in step with a texture rectangle and hands it to the renderer. Setup from a
 * texture or a frame ends in setTextureRect, which stores the rectangle, untrimmed size and
 * offset, then recomputes corner positions and texture coordinates. Positions follow the content
 * size, texture coordinates the texture's pixel size and the flips, so a setter refreshes just the
 * part it affects. Drawing sends the quad as last updated.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

#include <utility>

namespace engine {

namespace {

// Autorelease comes only after init succeeds: a failed sprite is deleted here, and a pool still
// holding it would later release a dead object.
template <class Init> Sprite* made(Sprite* sprite, Init&& init) {
    if (!init(sprite)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

} // namespace

// The constructor is protected, so the factories go through a local subclass.
struct SpriteFactory : Sprite {};

Sprite* Sprite::create() {
    return made(new SpriteFactory(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& fileOrFrameName) {
    return made(new SpriteFactory(), [&](Sprite* s) { return s->initWithFile(fileOrFrameName); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) {
        return nullptr;
    }
    return createWithTexture(texture, rect);
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    if (texture == nullptr) {
        return nullptr;
    }
    return createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return made(new SpriteFactory(), [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return made(new SpriteFactory(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

bool Sprite::init() {
    if (!Node::init()) {
        return false;
    }
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    updateColor();
    return true;
}

bool Sprite::initWithFile(const std::string& fileOrFrameName) {
    // This one lookup also covers picture files, since the cache wraps the picture of an unknown
    // name in a frame.
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(fileOrFrameName);
    return frame != nullptr && initWithSpriteFrame(frame);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (texture == nullptr || !init()) {
        return false;
    }
    _texture = texture;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr || !init()) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(Texture2D* texture) {
    _texture = texture;
    _frame.reset();
    // A rectangle already chosen is kept; its texture coordinates still need redoing, because the
    // new texture may have another pixel size.
    if (texture != nullptr && (_rect.size.width <= 0 || _rect.size.height <= 0)) {
        setTextureRect(Rect(Vec2::ZERO, texture->getContentSize())); // an empty sprite shows all of it
    } else {
        updateTexCoords();
    }
}

bool Sprite::setTexture(const std::string& fileOrFrameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(fileOrFrameName);
    if (frame == nullptr) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, rect.size, Vec2::ZERO);
}

void Sprite::setTextureRect(const Rect& rect, const Size& untrimmedSize, const Vec2& offset) {
    _rect = rect;
    _untrimmedSize = untrimmedSize;
    _offset = offset;
    _frame.reset();
    // The base version is called directly, as the override would only compute the positions that
    // follow anyway. An earlier stretch is lost here.
    Node::setContentSize(untrimmedSize);
    updatePositions();
    updateTexCoords();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    // setTextureRect clears _frame, which may hold the last reference to this very frame, so a
    // local reference keeps it alive. For the same reason _frame is assigned last.
    RefPtr<SpriteFrame> keep(frame);
    _texture = frame->getTexture();
    setTextureRect(frame->getRect(), frame->getOriginalSize(), frame->getOffset());
    _frame = frame;
}

bool Sprite::setSpriteFrame(const std::string& frameName) {
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (frame == nullptr) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

SpriteFrame* Sprite::getSpriteFrame() const {
    // The built frame is kept until the texture or rectangle is set again. Without a texture the
    // result is null.
    if (!_frame && _texture) {
        _frame = SpriteFrame::createWithTexture(_texture.get(), _rect, _offset, _untrimmedSize);
    }
    return _frame.get();
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    // Compares contents rather than pointers, so a clone matches too; offset and untrimmed size
    // play no part.
    return frame != nullptr && frame->getTexture() == _texture.get() && frame->getRect() == _rect;
}

void Sprite::setFlippedX(bool flipped) {
    if (_flippedX != flipped) {
        _flippedX = flipped;
        updateTexCoords();
    }
}

void Sprite::setFlippedY(bool flipped) {
    if (_flippedY != flipped) {
        _flippedY = flipped;
        updateTexCoords();
    }
}

// A sprite stretched by its content size keeps its picture filling the new size.
void Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updatePositions();
}

// Centres the trimmed rectangle in the untrimmed picture, shifts it by the offset and scales the
// result. A 40x36 rectangle from a 48x48 picture with offset (0, -2) spans x 4 to 44 and y 4 to
// 40; a content width of 96 doubles the x span to 8 to 88. A zero untrimmed size scales by 1,
// which avoids dividing by zero.
void Sprite::updatePositions() {
    const Size& content = getContentSize();
    const float sx = _untrimmedSize.width > 0 ? content.width / _untrimmedSize.width : 1.0f;
    const float sy = _untrimmedSize.height > 0 ? content.height / _untrimmedSize.height : 1.0f;
    const float x0 = ((_untrimmedSize.width - _rect.size.width) / 2 + _offset.x) * sx;
    const float y0 = ((_untrimmedSize.height - _rect.size.height) / 2 + _offset.y) * sy;
    const float x1 = x0 + _rect.size.width * sx;
    const float y1 = y0 + _rect.size.height * sy;
    _quad.bl.position = Vec2(x0, y0);
    _quad.br.position = Vec2(x1, y0);
    _quad.tl.position = Vec2(x0, y1);
    _quad.tr.position = Vec2(x1, y1);
}

void Sprite::updateTexCoords() {
    if (!_texture) {
        return;
    }
    const float w = float(_texture->getPixelsWide());
    const float h = float(_texture->getPixelsHigh());
    float left = _rect.getMinX() / w;
    float right = _rect.getMaxX() / w;
    float top = _rect.getMinY() / h;
    float bottom = _rect.getMaxY() / h;
    if (_flippedX) {
        std::swap(left, right);
    }
    if (_flippedY) {
        std::swap(top, bottom);
    }
    // Texture rows count down from the top while positions count up, so the bottom corners take
    // the larger y: rows 0 to 80 of 256 give bottom 0.3125 and top 0.
    _quad.bl.texCoord = Vec2(left, bottom);
    _quad.br.texCoord = Vec2(right, bottom);
    _quad.tl.texCoord = Vec2(left, top);
    _quad.tr.texCoord = Vec2(right, top);
}

Color4B Sprite::vertexColor() const {
    const Color3B& c = getDisplayedColor();
    const unsigned a = getDisplayedOpacity();
    // Integer division rounds down: red 200 at opacity 128 gives 25600 / 255 = 100.
    return Color4B(uint8_t(c.r * a / 255), uint8_t(c.g * a / 255), uint8_t(c.b * a / 255), uint8_t(a));
}

void Sprite::updateColor() {
    const Color4B color = vertexColor();
    _quad.bl.color = _quad.br.color = _quad.tl.color = _quad.tr.color = color;
}

void Sprite::draw(Renderer& renderer, const Mat4& transform, uint32_t flags) {
    if (!_texture || _rect.size.width <= 0 || _rect.size.height <= 0) {
        return;
    }
    QuadBatch batch;
    batch.texture = _texture->getName();
    batch.blend = _blend;
    // The batch points at the caller's transform and this sprite's quad instead of copying them,
    // so both must outlive its use.
    batch.transform = &transform;
    batch.quads = &_quad;
    batch.count = 1;
    batch.program = _program;
    batch.opaque = _texture->isOpaque();
    renderer.drawQuads(batch);
}

} // namespace engine
