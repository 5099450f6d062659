#include "engine/widgets/TextStyle.h"

#include "engine/text/Label.h"

namespace engine::ui::textpart {

namespace {

const std::string kDefaultFont = "fonts/NanumSquareRoundB.ttf";

const std::string& fontOf(const TextStyle& style) {
    return style.font.empty() ? kDefaultFont : style.font;
}

Color4B opaque(const Color3B& color) {
    return Color4B(color.r, color.g, color.b, 255);
}

} // namespace

Node* create(const std::string& text, const TextStyle& style) {
    Label* label = Label::createWithTTF(text, fontOf(style), style.fontSize);
    if (!label) {
        // The label has logged the font; an empty one keeps the widget working without text.
        label = Label::create();
        if (!label) {
            return nullptr;
        }
        label->setString(text);
    }
    setStyle(*label, style);
    return label;
}

void setText(Node& node, const std::string& text) {
    if (auto* label = dynamic_cast<Label*>(&node)) {
        label->setString(text);
    }
}

void setStyle(Node& node, const TextStyle& style) {
    auto* label = dynamic_cast<Label*>(&node);
    if (!label) {
        return;
    }
    if (label->getFontFile() != fontOf(style)) {
        label->setTTFFont(fontOf(style), style.fontSize);
    } else if (label->getFontSize() != style.fontSize) {
        label->setFontSize(style.fontSize);
    }
    label->setTextColor(opaque(style.color));
    label->setDimensions(style.dimensions.width, style.dimensions.height);
    label->setAlignment(static_cast<engine::TextHAlignment>(style.hAlign),
                        static_cast<engine::TextVAlignment>(style.vAlign));
    label->disableEffect();
    if (style.outline && style.outlineWidth > 0) {
        label->enableOutline(opaque(style.outlineColor), static_cast<int>(style.outlineWidth));
    }
    if (style.shadow) {
        label->enableShadow(opaque(style.shadowColor), Size(style.shadowOffset.x, style.shadowOffset.y));
    }
    if (style.bold) {
        label->enableBold();
    }
    if (style.underline) {
        label->enableUnderline();
    }
}

Size size(const Node& label) {
    return label.getContentSize();
}

} // namespace engine::ui::textpart
