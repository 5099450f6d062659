#pragma once

#include "engine/widgets/EditBox.h"

#include <string>

namespace engine::ui {
class ImageView;
class Text;
} // namespace engine::ui

// A single-line text input placed over an image of a layout and styled from a label of the same
// layout, with a default text to fall back to.
class UiEditBox : public engine::ui::EditBox {
public:
    static constexpr int kMaxLength = 20;

    // Takes the image's size, anchor and position; the caller adds it to the layout.
    static UiEditBox* create(engine::ui::ImageView* imageView);
    ~UiEditBox() override;

    void setEditBoxFontStyle(engine::ui::Text* label);
    void setDefaultText(const std::string& text);
    void resetToDefaultText();

protected:
    UiEditBox() = default;

private:
    std::string m_DefaultText;
};
