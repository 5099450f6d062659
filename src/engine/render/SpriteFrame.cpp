/*
 * Builds autoreleased frames whose fields are set once, at creation, and have no setters, so
 * sprites can share one.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

// An untrimmed frame has no offset and its rectangle's size as original size.
SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, Vec2::ZERO, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    frame->_texture = texture;
    frame->_rect = rect;
    frame->_offset = offset;
    frame->_originalSize = originalSize;
    frame->autorelease();
    return frame;
}

// The clone shares the texture.
SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(_texture.get(), _rect, _offset, _originalSize);
}

} // namespace engine
