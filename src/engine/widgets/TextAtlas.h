#pragma once

#include "engine/widgets/Widget.h"

#include <string>

namespace engine::ui {

// TextAtlas shows text, usually digits, with characters cut from one picture: equal cells in character
// order from a start character. Its size is the text's.
class TextAtlas : public Widget {
public:
    static TextAtlas* create();
    static TextAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                             int itemHeight, const std::string& startChar);

    void setProperty(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startChar);
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    Node* getVirtualRenderer() const { return _label; }

protected:
    TextAtlas() = default;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void fitToText();

    std::string _text;
    std::string _charMap;
    int _itemWidth = 0;
    int _itemHeight = 0;
    std::string _startChar;
    Node* _label = nullptr;
};

} // namespace engine::ui
