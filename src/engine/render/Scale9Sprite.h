#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {

// Scale9Sprite stretches a picture to any size without stretching its corners: cap insets (in texels
// from the picture's left, top, right and bottom edges, as a rectangle of the centre part) cut it into
// nine pieces; corners keep their size, edges stretch along one axis and the centre along both. When the
// size is smaller than the corners, the corners shrink evenly. With nine-slicing off it stretches whole.
class Scale9Sprite : public Node {
public:
    static Scale9Sprite* create();
    // capInsets is the centre piece in texels of the frame; a zero rectangle means the middle third.
    static Scale9Sprite* create(const std::string& fileOrFrameName, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets = Rect::ZERO);
    static Scale9Sprite* createWithSpriteFrameName(const std::string& frameName,
                                                   const Rect& capInsets = Rect::ZERO);

    bool init() override;
    bool initWithSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    void setSpriteFrame(SpriteFrame* frame);
    SpriteFrame* getSpriteFrame() const { return _frame.get(); }
    void setCapInsets(const Rect& capInsets);
    const Rect& getCapInsets() const { return _capInsets; }
    void setInsetLeft(float inset);
    void setInsetTop(float inset);
    void setInsetRight(float inset);
    void setInsetBottom(float inset);
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    const Size& getOriginalSize() const;
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return _scale9Enabled; }
    void setBlendFunc(const BlendFunc& blend) { _blend = blend; }

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Scale9Sprite() = default;
    void updateColor() override;

private:
    void rebuild();
    Rect effectiveInsets() const;

    RefPtr<SpriteFrame> _frame;
    Rect _capInsets;
    bool _scale9Enabled = true;
    BlendFunc _blend = BlendFunc::ALPHA_PREMULTIPLIED;
    std::vector<Quad> _quads;
};

} // namespace engine
