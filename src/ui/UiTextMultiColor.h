#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"

#include <memory>
#include <string>

namespace engine::ui {
class Text;
}

// A label that understands inline colour markup, "&&" tag ":" colour ":" text "&&", so that texts from
// the data tables can colour words; the rest of the text takes the default colour.
class UiTextMultiColor {
public:
    static std::shared_ptr<UiTextMultiColor> create(engine::ui::Text* label);

    void SetString(const std::string& text);
    engine::ui::Text* GetText() const { return m_Label; }
    void SetDefaultColor(const engine::Color3B& color) { m_DefaultColor = color; }
    void SetDefaultColor(const engine::Color4B& color);

    // A markup segment with tag n and "%s" in place of colour and text.
    static std::string GetColorTextFormat(int n);
    static bool IsMultiColoredTextContained(const std::string& text);

private:
    UiTextMultiColor() = default;

    engine::ui::Text* m_Label = nullptr;
    engine::Color3B m_DefaultColor;
};
