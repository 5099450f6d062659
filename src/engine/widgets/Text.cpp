#include "engine/widgets/Text.h"

namespace engine::ui {

namespace {

Color3B multiply(const Color3B& a, const Color3B& b) {
    return Color3B(static_cast<uint8_t>(a.r * b.r / 255), static_cast<uint8_t>(a.g * b.g / 255),
                   static_cast<uint8_t>(a.b * b.b / 255));
}

} // namespace

Text* Text::create() {
    auto* text = new Text();
    if (!text->init()) {
        delete text;
        return nullptr;
    }
    text->autorelease();
    return text;
}

Text* Text::create(const std::string& text, const std::string& font, float fontSize) {
    Text* widget = create();
    if (widget) {
        TextStyle style = widget->_style;
        style.font = font;
        style.fontSize = fontSize;
        widget->_text = text;
        widget->setTextStyle(style);
    }
    return widget;
}

bool Text::init() {
    if (!Widget::init()) {
        return false;
    }
    _label = textpart::create(_text, _style);
    if (!_label) {
        return false;
    }
    addPart(_label);
    refresh();
    return true;
}

Widget* Text::createCloneInstance() const {
    return Text::create();
}

void Text::copySpecialProperties(const Widget* model) {
    if (const auto* text = dynamic_cast<const Text*>(model)) {
        _text = text->_text;
        _textColor = text->_textColor;
        setTextStyle(text->_style);
    }
}

void Text::setString(const std::string& text) {
    if (text == _text) {
        return;
    }
    _text = text;
    textpart::setText(*_label, _text);
    refresh();
}

void Text::setTextStyle(const TextStyle& style) {
    _style = style;
    _textColor = style.color;
    textpart::setText(*_label, _text);
    refresh();
}

void Text::setFontName(const std::string& font) {
    _style.font = font;
    refresh();
}

void Text::setFontSize(float size) {
    _style.fontSize = size;
    refresh();
}

void Text::setTextColor(const Color4B& color) {
    _textColor = Color3B(color.r, color.g, color.b);
    refresh();
}

Color4B Text::getTextColor() const {
    return Color4B(_textColor.r, _textColor.g, _textColor.b, 255);
}

void Text::enableOutline(const Color4B& color, int width) {
    _style.outline = width > 0;
    _style.outlineColor = Color3B(color.r, color.g, color.b);
    _style.outlineWidth = static_cast<float>(width);
    refresh();
}

void Text::enableShadow(const Color4B& color, const Size& offset) {
    _style.shadow = true;
    _style.shadowColor = Color3B(color.r, color.g, color.b);
    _style.shadowOffset = Vec2(offset.width, offset.height);
    refresh();
}

void Text::disableEffect() {
    _style.outline = false;
    _style.shadow = false;
    refresh();
}

void Text::setBold(bool bold) {
    _style.bold = bold;
    refresh();
}

void Text::setUnderline(bool underline) {
    _style.underline = underline;
    refresh();
}

void Text::setTextAreaSize(const Size& size) {
    _style.dimensions = size;
    refresh();
}

void Text::setTextHorizontalAlignment(TextHAlignment alignment) {
    _style.hAlign = alignment;
    refresh();
}

void Text::setTextVerticalAlignment(TextVAlignment alignment) {
    _style.vAlign = alignment;
    refresh();
}

void Text::updateDisplayedColor(const Color3B& parentColor) {
    // Not the widget's: the label keeps a white tint and gets the colour in its letters instead.
    Node::updateDisplayedColor(parentColor);
    refresh();
}

void Text::refresh() {
    if (!_label) {
        return;
    }
    TextStyle shown = _style;
    shown.color = multiply(_textColor, getDisplayedColor());
    textpart::setStyle(*_label, shown);
    const Size size = textpart::size(*_label);
    Node::setContentSize(size);
    _label->setPosition(Vec2(size.width / 2, size.height / 2));
    _label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
}

} // namespace engine::ui
