#pragma once

#include "engine/base/Color4B.h"
#include "engine/widgets/TextStyle.h"
#include "engine/widgets/Widget.h"

#include <string>

namespace engine::ui {

// Text is a label as a widget. Its size is right as soon as its text or style changes, shown or not:
// the text's own size, or the text area when one is set. The node's colour tints the letters only, so
// an outline or shadow keeps its own colour.
class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float fontSize);

    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    // Bytes of text, as the label holds it.
    size_t getStringLength() const { return _text.size(); }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return _style.font; }
    void setFontSize(float size);
    float getFontSize() const { return _style.fontSize; }
    void setTextColor(const Color4B& color);
    Color4B getTextColor() const;
    void enableOutline(const Color4B& color, int width);
    void enableShadow(const Color4B& color, const Size& offset = Size(2, -2));
    void disableEffect();
    void setBold(bool bold);
    void setUnderline(bool underline);
    // A box to wrap and align the text in; a zero size lets the text take its own size.
    void setTextAreaSize(const Size& size);
    const Size& getTextAreaSize() const { return _style.dimensions; }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getTextHorizontalAlignment() const { return _style.hAlign; }
    void setTextVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getTextVerticalAlignment() const { return _style.vAlign; }
    void setTextStyle(const TextStyle& style);
    const TextStyle& getTextStyle() const { return _style; }
    // The label that draws the text, for per-letter work.
    Node* getVirtualRenderer() const { return _label; }

    void updateDisplayedColor(const Color3B& parentColor) override;

protected:
    Text() = default;
    bool init() override;
    Widget* createCloneInstance() const override;
    void copySpecialProperties(const Widget* model) override;

private:
    void refresh();

    std::string _text;
    TextStyle _style;
    Color3B _textColor = Color3B::WHITE;
    Node* _label = nullptr;
};

} // namespace engine::ui
