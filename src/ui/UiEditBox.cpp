#include "ui/UiEditBox.h"

#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/UiUtil.h"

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
    const engine::Color4B colour = label->getTextColor();
    const engine::Color3B rgb(colour.r, colour.g, colour.b);
    setPlaceholderFontName(label->getFontName());
    setPlaceholderFontSize(label->getFontSize());
    setPlaceholderFontColor(rgb);
    setFontName(label->getFontName());
    setFontSize(label->getFontSize());
    setFontColor(rgb);
    setDefaultText(label->getString());
    setTextHorizontalAlignment(label->getTextHorizontalAlignment());
}

void UiEditBox::setDefaultText(const std::string& text) {
    m_DefaultText = text;
    setText(m_DefaultText);
}

void UiEditBox::resetToDefaultText() {
    setText(m_DefaultText);
}
