#pragma once

#include "engine/widgets/TextStyle.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace engine::ui {

// Button is a widget with a picture for each look (normal, pressed, disabled; a missing one shows the
// normal picture), an optional title, and a squash while pressed: the pictures and title ease to the
// zoomed scale in 0.06 s and spring back in about 0.12 s. The node's own scale is left to layouts and
// timelines.
class Button : public Widget {
public:
    static constexpr float kDefaultZoom = -0.08f;
    static constexpr float kPressSeconds = 0.06f;
    static constexpr float kReleaseSeconds = 0.12f;

    static Button* create();
    static Button* create(const std::string& normal, const std::string& pressed = {},
                          const std::string& disabled = {});

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);
    const std::string& getNormalFile() const { return _files[0]; }
    void setScale9Enabled(bool enabled);
    void setCapInsets(const Rect& insets);
    // False: the button's size follows the normal picture; true once a size is set.
    void ignoreContentAdaptWithSize(bool ignore);

    void setTitleText(const std::string& text);
    const std::string& getTitleText() const { return _title; }
    void setTitleColor(const Color3B& color);
    const Color3B& getTitleColor() const { return _titleStyle.color; }
    void setTitleFontName(const std::string& font);
    void setTitleFontSize(float size);
    float getTitleFontSize() const { return _titleStyle.fontSize; }
    void setTitleStyle(const TextStyle& style);
    const TextStyle& getTitleStyle() const { return _titleStyle; }
    Node* getTitleRenderer() const { return _titlePart; }

    // The change of scale while pressed: negative squashes, 0 turns the press motion off.
    void setZoomScale(float zoom) { _zoom = zoom; }
    float getZoomScale() const { return _zoom; }
    void setPressedActionEnabled(bool enabled) { _pressMotion = enabled; }
    bool isPressedActionEnabled() const { return _pressMotion; }
    // The scale the pictures show at now (1 at rest).
    float getPressScale() const { return _pressScale; }

protected:
    Button() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;
    void onSizeChanged() override;
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;

private:
    enum Look { NORMAL = 0, PRESSED = 1, DISABLED = 2 };

    void rebuildPicture(int look);
    void show(Look look);
    void layoutParts();
    void moveTo(float scale, float seconds, bool spring);
    void applyPressScale();

    std::string _files[3];
    Node* _pictures[3] = {nullptr, nullptr, nullptr};
    Node* _titlePart = nullptr;
    std::string _title;
    TextStyle _titleStyle;
    Rect _capInsets;
    bool _scale9 = false;
    bool _adaptToPicture = true;
    bool _fitting = false;
    bool _pressMotion = true;
    float _zoom = kDefaultZoom;
    float _pressScale = 1;
    float _fromScale = 1;
    float _toScale = 1;
    float _motionTime = 0;
    float _motionLength = 0;
    bool _spring = false;
};

} // namespace engine::ui
