#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {
class Node;
}

namespace engine::ui {

enum class TextHAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };
enum class TextVAlignment { TOP = 0, CENTER = 1, BOTTOM = 2 };

// How a widget's text looks: the settings that Text, the button's title and the text field hand to the
// label they draw with.
struct TextStyle {
    std::string font;
    float fontSize = 24;
    Color3B color = Color3B::WHITE;
    bool outline = false;
    Color3B outlineColor = Color3B::BLACK;
    float outlineWidth = 0;
    bool shadow = false;
    Color3B shadowColor = Color3B::BLACK;
    Vec2 shadowOffset;
    bool bold = false;
    bool underline = false;
    TextHAlignment hAlign = TextHAlignment::LEFT;
    TextVAlignment vAlign = TextVAlignment::TOP;
    // Zero for text that takes its own size; otherwise the box it wraps and aligns in.
    Size dimensions;
};

namespace textpart {

// A label showing the text in the style.
Node* create(const std::string& text, const TextStyle& style);
void setText(Node& label, const std::string& text);
void setStyle(Node& label, const TextStyle& style);
// The size of the label's text, right after a change.
Size size(const Node& label);

} // namespace textpart

} // namespace engine::ui
