/*
 * Builds a button's pictures and title and animates how they answer a press. Changes of file,
 * nine-slice flag or insets go through loadTextures, which recreates the three pictures and then
 * picks the one to show. The press-state hooks swap the visible picture and start or stop a motion
 * that changes _pressScale frame by frame. applyPressScale alone puts that factor on the parts, so
 * resizing or reloading in mid-press keeps the squash.
 */
#include "engine/widgets/Button.h"

#include "engine/widgets/Picture.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

const std::string kMotionKey = "button_press";

float easeOut(float t) {
    return 1 - (1 - t) * (1 - t);
}

// Overshoots a little before settling, so the release feels springy.
float spring(float t) {
    // At t = 0.5 the result is about 1.088, so a release from 0.92 to 1 passes through about 1.007
    // before it settles at t = 1.
    constexpr float overshoot = 1.70158f;
    const float u = t - 1;
    return u * u * ((overshoot + 1) * u + overshoot) + 1;
}

} // namespace

Button* Button::create() {
    auto* button = new Button();
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->setTouchEnabled(true);
    button->autorelease();
    return button;
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    Button* button = create();
    if (button) {
        button->loadTextures(normal, pressed, disabled);
    }
    return button;
}

Widget* Button::createCloneInstance() const {
    return Button::create();
}

void Button::copySpecialProperties(const Widget* model) {
    const auto* button = dynamic_cast<const Button*>(model);
    if (!button) {
        return;
    }
    _scale9 = button->_scale9;
    _capInsets = button->_capInsets;
    _adaptToPicture = button->_adaptToPicture;
    _zoom = button->_zoom;
    _pressMotion = button->_pressMotion;
    _titleStyle = button->_titleStyle;
    // The flags above must be set first, because building a picture reads them. The size comes
    // after, since loading may resize the button to its normal picture.
    loadTextures(button->_files[0], button->_files[1], button->_files[2]);
    setContentSize(button->getContentSize());
    setTitleText(button->_title);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled) {
    _files[NORMAL] = normal;
    _files[PRESSED] = pressed;
    _files[DISABLED] = disabled;
    for (int look = NORMAL; look <= DISABLED; ++look) {
        rebuildPicture(look);
    }
    show(!isBright() ? DISABLED : isHighlighted() ? PRESSED : NORMAL);
}

void Button::loadTextureNormal(const std::string& file) {
    loadTextures(file, _files[PRESSED], _files[DISABLED]);
}

void Button::loadTexturePressed(const std::string& file) {
    loadTextures(_files[NORMAL], file, _files[DISABLED]);
}

void Button::loadTextureDisabled(const std::string& file) {
    loadTextures(_files[NORMAL], _files[PRESSED], file);
}

void Button::setScale9Enabled(bool enabled) {
    _scale9 = enabled;
    // Nine slices stretch to the button's own size, so following the picture ends here; turning
    // them off does not bring it back.
    if (enabled) {
        _adaptToPicture = false;
    }
    loadTextures(_files[NORMAL], _files[PRESSED], _files[DISABLED]);
}

void Button::setCapInsets(const Rect& insets) {
    _capInsets = insets;
    if (_scale9) {
        loadTextures(_files[NORMAL], _files[PRESSED], _files[DISABLED]);
    }
}

void Button::ignoreContentAdaptWithSize(bool ignore) {
    _adaptToPicture = ignore;
    loadTextures(_files[NORMAL], _files[PRESSED], _files[DISABLED]);
}

void Button::rebuildPicture(int look) {
    if (_pictures[look]) {
        removePart(_pictures[look]);
        _pictures[look] = nullptr;
    }
    // An empty name or a failed load leaves the slot null, and show() then falls back to the
    // normal picture.
    if (_files[look].empty()) {
        return;
    }
    _pictures[look] = picture::create(_files[look], _scale9, _capInsets);
    if (!_pictures[look]) {
        return;
    }
    addPart(_pictures[look], 0);
    if (look == NORMAL && _adaptToPicture) {
        // While this is set onSizeChanged skips its layout; layoutParts below does it once the
        // size is final.
        _fitting = true;
        setContentSize(picture::naturalSize(*_pictures[look]));
        _fitting = false;
    }
    layoutParts();
}

void Button::show(Look look) {
    // A look without a picture of its own shows the normal one.
    const int shown = _pictures[look] ? look : NORMAL;
    for (int i = NORMAL; i <= DISABLED; ++i) {
        if (_pictures[i]) {
            _pictures[i]->setVisible(i == shown);
        }
    }
}

void Button::onSizeChanged() {
    if (!_fitting) {
        layoutParts();
    }
}

void Button::layoutParts() {
    applyPressScale();
}

void Button::applyPressScale() {
    // The pictures and the title squash about the button's centre.
    const Size& size = getContentSize();
    for (Node* picture : _pictures) {
        if (picture) {
            // fit must set the scale afresh on each call, or the press factor would compound from
            // frame to frame. A fitted scale of 2 at press scale 0.92 becomes 1.84.
            picture::fit(*picture, size);
            picture->setScaleX(picture->getScaleX() * _pressScale);
            picture->setScaleY(picture->getScaleY() * _pressScale);
        }
    }
    if (_titlePart) {
        _titlePart->setPosition(Vec2(size.width / 2, size.height / 2));
        _titlePart->setScale(_pressScale);
    }
}

void Button::setTitleText(const std::string& text) {
    _title = text;
    // An untitled button gets no text node; once one exists, an empty title only blanks it.
    if (text.empty() && !_titlePart) {
        return;
    }
    if (!_titlePart) {
        _titlePart = textpart::create(text, _titleStyle);
        if (!_titlePart) {
            return;
        }
        _titlePart->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
        addPart(_titlePart, 1);
        applyPressScale();
        return;
    }
    textpart::setText(*_titlePart, text);
}

void Button::setTitleStyle(const TextStyle& style) {
    _titleStyle = style;
    if (_titlePart) {
        textpart::setStyle(*_titlePart, style);
    } else if (!_title.empty()) {
        // A title without a node means that creating it failed earlier, so this tries again with
        // the new style.
        setTitleText(_title);
    }
}

void Button::setTitleColor(const Color3B& color) {
    TextStyle style = _titleStyle;
    style.color = color;
    setTitleStyle(style);
}

void Button::setTitleFontName(const std::string& font) {
    TextStyle style = _titleStyle;
    style.font = font;
    setTitleStyle(style);
}

void Button::setTitleFontSize(float size) {
    TextStyle style = _titleStyle;
    style.fontSize = size;
    setTitleStyle(style);
}

void Button::onPressStateChangedToNormal() {
    show(NORMAL);
    // Not tied to _pressMotion or _zoom, so a button whose motion is switched off while held still
    // returns to 1.
    moveTo(1, kReleaseSeconds, true);
}

void Button::onPressStateChangedToPressed() {
    show(PRESSED);
    if (_pressMotion && _zoom != 0) {
        moveTo(1 + _zoom, kPressSeconds, false);
    }
}

void Button::onPressStateChangedToDisabled() {
    show(DISABLED);
    // Without this a running motion would overwrite the reset scale on its next frame.
    unschedule(kMotionKey);
    _pressScale = 1;
    applyPressScale();
}

void Button::moveTo(float scale, float seconds, bool springy) {
    if (scale == _pressScale) {
        unschedule(kMotionKey);
        return;
    }
    // Starts from the scale showing now, so a release in mid-press does not jump.
    _fromScale = _pressScale;
    _toScale = scale;
    _motionTime = 0;
    _motionLength = seconds;
    _spring = springy;
    schedule(
        [this](float dt) {
            _motionTime += dt;
            // Clamped so that a long frame lands on the end. For a press with zoom -0.08, 0.03 s
            // of 0.06 s gives t = 0.5, eased to 0.75, a scale of 0.94.
            const float t = std::min(1.0f, _motionTime / _motionLength);
            const float eased = _spring ? spring(t) : easeOut(t);
            _pressScale = _fromScale + (_toScale - _fromScale) * eased;
            applyPressScale();
            if (t >= 1) {
                unschedule(kMotionKey);
            }
        },
        kMotionKey);
}

} // namespace engine::ui
