#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Rect.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace engine::ui {

// Layout is a panel: a box that holds other nodes, with an optional background (a plain colour, a
// picture, or a nine-slice picture stretched to the box) and optional clipping, which confines the
// drawing of everything inside to the box and keeps touches outside it from the widgets inside. A
// full-screen panel that swallows touches is how a popup blocks what lies beneath it.
class Layout : public Widget {
public:
    enum class BackGroundColorType { NONE = 0, SOLID = 1 };

    static Layout* create();

    void setBackGroundColorType(BackGroundColorType type) { _colorType = type; }
    BackGroundColorType getBackGroundColorType() const { return _colorType; }
    void setBackGroundColor(const Color3B& color) { _backGroundColor = color; }
    const Color3B& getBackGroundColor() const { return _backGroundColor; }
    void setBackGroundColorOpacity(uint8_t opacity) { _backGroundOpacity = opacity; }
    uint8_t getBackGroundColorOpacity() const { return _backGroundOpacity; }

    // A picture stretched over the box; with cap insets (left, top, right, bottom borders in
    // pixels) it is drawn as nine slices.
    void setBackGroundImage(const std::string& file);
    void setBackGroundImageCapInsets(const Rect& insets);
    void setBackGroundImageScale9Enabled(bool enabled);
    const std::string& getBackGroundImageFile() const { return _backGroundFile; }
    void removeBackGroundImage();

    virtual void setClippingEnabled(bool enabled) { _clippingEnabled = enabled; }
    bool isClippingEnabled() const { return _clippingEnabled; }
    // The box in world space, the area that clipping keeps.
    Rect getClippingRect() const;

    void visit(Renderer& renderer, const Mat4& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

protected:
    Layout() = default;
    // Panels are placed by their bottom-left corner.
    bool init() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;

private:
    void rebuildBackGroundImage();

    BackGroundColorType _colorType = BackGroundColorType::NONE;
    Color3B _backGroundColor = Color3B::WHITE;
    uint8_t _backGroundOpacity = 255;
    std::string _backGroundFile;
    Rect _capInsets;
    bool _scale9 = false;
    Node* _backGroundPart = nullptr;
    bool _clippingEnabled = false;
    Mat4 _drawTransform;
};

} // namespace engine::ui
