#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace engine::layout {

// The vocabulary of a layout file: which elements make which nodes, and which attributes each accepts
// with the kind of value it takes. The parser checks every attribute against it, so that a misspelt
// property is an error with a line instead of a silent default.

enum class NodeType {
    Node = 0,
    Sprite = 1,
    ImageView = 2,
    Button = 3,
    Text = 4,
    TextAtlas = 5,
    Panel = 6,
    LoadingBar = 7,
    Slider = 8,
    CheckBox = 9,
    ScrollView = 10,
    ListView = 11,
    PageView = 12,
    TextField = 13,
    ProgressTimer = 14,
    Embed = 15,
    TileMap = 16,
};

enum class ValueKind {
    Text = 0,
    Path = 1,
    Int = 2,
    Float = 3,
    Bool = 4,
    Byte = 5,
    Pair = 6,
    Scale = 7,
    Color = 8,
    Insets = 9,
    Outline = 10,
    Shadow = 11,
    Choice = 12,
};

struct AttributeRule {
    std::string_view name;
    ValueKind kind = ValueKind::Text;
    // The accepted words of a Choice value.
    std::span<const std::string_view> choices;
};

std::optional<NodeType> nodeTypeFromElement(std::string_view element);
std::string_view elementName(NodeType type);
// Widgets take touches, so only they accept the touch attributes.
bool isWidgetType(NodeType type);
bool acceptsChildren(NodeType type);
const AttributeRule* findAttribute(NodeType type, std::string_view name);
// The attribute that a node of this type cannot do without, or an empty view.
std::string_view requiredAttribute(NodeType type);
// Whether the text is a valid value of the attribute.
bool isValidValue(const AttributeRule& rule, std::string_view text);
// A readable description of the expected value, for error messages.
std::string_view describeKind(const AttributeRule& rule);

} // namespace engine::layout
