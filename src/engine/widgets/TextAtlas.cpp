#include "engine/widgets/TextAtlas.h"

#include "engine/text/Label.h"

namespace engine::ui {

TextAtlas* TextAtlas::create() {
    auto* atlas = new TextAtlas();
    if (!atlas->init()) {
        delete atlas;
        return nullptr;
    }
    atlas->autorelease();
    return atlas;
}

TextAtlas* TextAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar) {
    TextAtlas* atlas = create();
    if (atlas) {
        atlas->setProperty(text, charMapFile, itemWidth, itemHeight, startChar);
    }
    return atlas;
}

Widget* TextAtlas::createCloneInstance() const {
    return TextAtlas::create();
}

void TextAtlas::copySpecialProperties(const Widget* model) {
    if (const auto* atlas = dynamic_cast<const TextAtlas*>(model)) {
        setProperty(atlas->_text, atlas->_charMap, atlas->_itemWidth, atlas->_itemHeight, atlas->_startChar);
    }
}

void TextAtlas::setProperty(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, const std::string& startChar) {
    _text = text;
    _charMap = charMapFile;
    _itemWidth = itemWidth;
    _itemHeight = itemHeight;
    _startChar = startChar;
    if (_label) {
        removePart(_label);
        _label = nullptr;
    }
    const int first = startChar.empty() ? '0' : static_cast<unsigned char>(startChar.front());
    Label* label = Label::createWithCharMap(charMapFile, itemWidth, itemHeight, first);
    if (!label) {
        return;
    }
    _label = label;
    label->setString(text);
    addPart(label);
    fitToText();
}

void TextAtlas::setString(const std::string& text) {
    _text = text;
    if (auto* label = dynamic_cast<Label*>(_label)) {
        label->setString(text);
        fitToText();
    }
}

void TextAtlas::fitToText() {
    const Size size = _label->getContentSize();
    setContentSize(size);
    _label->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    _label->setPosition(Vec2(size.width / 2, size.height / 2));
}

} // namespace engine::ui
