#include "ui/UiEditBox.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/UiUtil.h"

#include <cstdint>
#include <new>

UiEditBox* UiEditBox::create(engine::ui::ImageView* imageView) {
    auto* box = new (std::nothrow) UiEditBox();
    if (box == nullptr || !box->init()) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    // The layout's own picture is the box's look; the input picture only lies behind it, unseen.
    if (engine::Scale9Sprite* background = engine::Scale9Sprite::create(UiUtil::getInputTextBoxPath())) {
        background->setVisible(false);
        box->addPart(background, -1);
    }
    const engine::Size size = imageView->getBoundingBox().size;
    engine::ui::TextStyle style = box->getTextStyle();
    style.dimensions = size;
    style.vAlign = engine::ui::TextVAlignment::CENTER;
    box->setTextStyle(style);
    box->setContentSize(size);
    box->setMaxLength(kMaxLength);
    box->setAnchorPoint(imageView->getAnchorPoint());
    box->setPosition(imageView->getPosition());
    box->setInputMode(InputMode::SINGLE_LINE);
    box->setInputFlag(InputFlag::SENSITIVE);
    box->setReturnType(KeyboardReturnType::DONE);
    return box;
}

UiEditBox::~UiEditBox() = default;

void UiEditBox::setEditBoxFontStyle(engine::ui::Text* label) {
    // A layout colours a label through its node colour, which tints its text colour; the box takes
    // the colour the label shows.
    const engine::Color4B text = label->getTextColor();
    const engine::Color3B& tint = label->getColor();
    const engine::Color3B rgb(uint8_t(text.r * tint.r / 255), uint8_t(text.g * tint.g / 255),
                              uint8_t(text.b * tint.b / 255));
    // The alignment goes in with a whole text style, which would reset the colours set after it.
    setTextHorizontalAlignment(label->getTextHorizontalAlignment());
    setPlaceholderFontName(label->getFontName());
    setPlaceholderFontSize(label->getFontSize());
    setPlaceholderFontColor(rgb);
    setFontName(label->getFontName());
    setFontSize(label->getFontSize());
    setFontColor(rgb);
    setDefaultText(label->getString());
}

void UiEditBox::setDefaultText(const std::string& text) {
    m_DefaultText = text;
    setText(m_DefaultText);
}

void UiEditBox::resetToDefaultText() {
    setText(m_DefaultText);
}
