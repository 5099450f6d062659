#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// Sprite shows a picture, or a rectangle of one, as one textured quad: one texel is one design unit,
// and the content size is the (untrimmed) size of the rectangle. A name given to create is a sprite
// frame if SpriteFrameCache knows it and a picture file otherwise. The vertex colour is the displayed
// colour and opacity, premultiplied. Sprites sharing a texture draw in one batch.
class Sprite : public Node {
public:
    static Sprite* create();
    // Null (and a log line naming it) when the picture can't be found or read.
    static Sprite* create(const std::string& fileOrFrameName);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& frameName);

    bool init() override;
    bool initWithFile(const std::string& fileOrFrameName);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);

    virtual void setTexture(Texture2D* texture);
    // Sets a picture file or frame name; false (the sprite unchanged) when it can't be found.
    bool setTexture(const std::string& fileOrFrameName);
    Texture2D* getTexture() const { return _texture.get(); }
    // The rectangle of the texture shown, in texels from the top left.
    virtual void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, const Size& untrimmedSize, const Vec2& offset);
    const Rect& getTextureRect() const { return _rect; }
    virtual void setSpriteFrame(SpriteFrame* frame);
    bool setSpriteFrame(const std::string& frameName);
    // The frame being shown (made on demand for a sprite set up from a texture).
    SpriteFrame* getSpriteFrame() const;
    bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return _flippedX; }
    bool isFlippedY() const { return _flippedY; }
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }
    const BlendFunc& getBlendFunc() const { return _blend; }
    // A renderer program number; 0 is the plain textured-colour one.
    void setProgram(uint32_t program) { _program = program; }

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;
    const Quad& getQuad() const { return _quad; }

protected:
    Sprite() = default;
    void updateColor() override;
    void updatePositions();
    void updateTexCoords();
    // The premultiplied vertex colour for the displayed colour and opacity.
    Color4B vertexColor() const;

    RefPtr<Texture2D> _texture;
    mutable RefPtr<SpriteFrame> _frame;
    Rect _rect;
    Vec2 _offset;
    Size _untrimmedSize;
    bool _flippedX = false;
    bool _flippedY = false;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    uint32_t _program = 0;
    Quad _quad;
};

} // namespace engine
