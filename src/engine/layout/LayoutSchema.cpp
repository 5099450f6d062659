/*
 * Keeps the tables that say which element names make nodes, which attributes a node type takes and
 * what kind of value each needs, and answers questions about them. An element name is first turned
 * into a NodeType, whose number then indexes both the type table and the attribute table. The rule
 * found for an attribute goes on to the value check, which runs the readers of LayoutValues and
 * keeps only whether they succeeded, or to the description for messages. The attribute table is
 * put together on first use and not changed afterwards.
 */
#include "engine/layout/LayoutSchema.h"

#include "engine/layout/LayoutValues.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine::layout {

namespace {

// A rule holds only a span over these words, so the arrays must live as long as the rule table. An
// array local to own() would leave the rules pointing at dead storage.
constexpr std::array<std::string_view, 3> kHAlign{"left", "center", "right"};
constexpr std::array<std::string_view, 3> kVAlign{"top", "center", "bottom"};
constexpr std::array<std::string_view, 2> kBarDirection{"left", "right"};
constexpr std::array<std::string_view, 3> kScrollDirection{"vertical", "horizontal", "both"};
// Narrower than kScrollDirection: ListView and PageView refuse "both", which ScrollView accepts.
constexpr std::array<std::string_view, 2> kListDirection{"vertical", "horizontal"};
constexpr std::array<std::string_view, 5> kGravity{"left", "right", "center", "top", "bottom"};
constexpr std::array<std::string_view, 2> kTimerKind{"bar", "radial"};

using Rules = std::vector<AttributeRule>;

// allRules() starts the list of every type with a copy of these 13 rules. A name added here must
// not appear in kWidget or own() as well: findAttribute() stops at the first match, so the later
// rule would never be reached.
const Rules kCommon{
    {"name", ValueKind::Text, {}},      {"tag", ValueKind::Int, {}},     {"position", ValueKind::Pair, {}},
    {"anchor", ValueKind::Pair, {}},    {"size", ValueKind::Pair, {}},   {"scale", ValueKind::Scale, {}},
    {"rotation", ValueKind::Float, {}}, {"skew", ValueKind::Pair, {}},   {"visible", ValueKind::Bool, {}},
    {"opacity", ValueKind::Byte, {}},   {"color", ValueKind::Color, {}}, {"z", ValueKind::Int, {}},
    {"style", ValueKind::Text, {}},
};

const Rules kWidget{
    {"touchEnabled", ValueKind::Bool, {}},
    {"swallow", ValueKind::Bool, {}},
    {"enabled", ValueKind::Bool, {}},
    {"callback", ValueKind::Text, {}},
};

const Rules kPanel{
    {"bgColor", ValueKind::Color, {}}, {"bgOpacity", ValueKind::Byte, {}}, {"bgImage", ValueKind::Path, {}},
    {"slice", ValueKind::Insets, {}},  {"clip", ValueKind::Bool, {}},
};

// Shared by ScrollView and ListView. PageView extends kPanel without these, so "bounce" finds no
// rule there.
const Rules kScrolling{
    {"bounce", ValueKind::Bool, {}},
    {"inertia", ValueKind::Bool, {}},
    {"scrollBar", ValueKind::Bool, {}},
};

const Rules kFont{
    {"font", ValueKind::Path, {}},
    {"fontSize", ValueKind::Float, {}},
};

// Gives only the rules particular to one type; allRules() puts the common and widget rules in
// front of them.
Rules own(NodeType type) {
    switch (type) {
    case NodeType::Node:
        return {};
    case NodeType::Sprite:
        return {{"image", ValueKind::Path, {}}};
    case NodeType::ImageView:
        return {{"image", ValueKind::Path, {}}, {"slice", ValueKind::Insets, {}}};
    case NodeType::Button:
        return {{"normal", ValueKind::Path, {}},   {"pressed", ValueKind::Path, {}},
                {"disabled", ValueKind::Path, {}}, {"slice", ValueKind::Insets, {}},
                {"title", ValueKind::Text, {}},    {"titleColor", ValueKind::Color, {}},
                {"font", ValueKind::Path, {}},     {"fontSize", ValueKind::Float, {}},
                {"zoom", ValueKind::Float, {}}};
    case NodeType::Text:
        return {{"text", ValueKind::Text, {}},          {"font", ValueKind::Path, {}},
                {"fontSize", ValueKind::Float, {}},     {"outline", ValueKind::Outline, {}},
                {"shadow", ValueKind::Shadow, {}},      {"hAlign", ValueKind::Choice, kHAlign},
                {"vAlign", ValueKind::Choice, kVAlign}, {"bold", ValueKind::Bool, {}},
                {"underline", ValueKind::Bool, {}}};
    case NodeType::TextAtlas:
        return {{"text", ValueKind::Text, {}},
                {"charMap", ValueKind::Path, {}},
                {"itemSize", ValueKind::Pair, {}},
                {"startChar", ValueKind::Text, {}}};
    case NodeType::Panel:
        return kPanel;
    case NodeType::LoadingBar:
        return {{"image", ValueKind::Path, {}},
                {"slice", ValueKind::Insets, {}},
                {"percent", ValueKind::Float, {}},
                {"direction", ValueKind::Choice, kBarDirection}};
    case NodeType::Slider:
        return {{"bar", ValueKind::Path, {}},          {"progress", ValueKind::Path, {}},
                {"ball", ValueKind::Path, {}},         {"ballPressed", ValueKind::Path, {}},
                {"ballDisabled", ValueKind::Path, {}}, {"percent", ValueKind::Float, {}}};
    case NodeType::CheckBox:
        return {{"box", ValueKind::Path, {}},           {"boxSelected", ValueKind::Path, {}},
                {"boxDisabled", ValueKind::Path, {}},   {"cross", ValueKind::Path, {}},
                {"crossDisabled", ValueKind::Path, {}}, {"selected", ValueKind::Bool, {}}};
    case NodeType::ScrollView: {
        // A copy, because kPanel also serves Panel, ListView and PageView. The result has 5 panel
        // rules, 3 scrolling rules and 2 more, 10 in all; with 13 common and 4 widget rules a
        // ScrollView accepts 27 names.
        Rules rules = kPanel;
        rules.insert(rules.end(), kScrolling.begin(), kScrolling.end());
        rules.push_back({"direction", ValueKind::Choice, kScrollDirection});
        rules.push_back({"innerSize", ValueKind::Pair, {}});
        return rules;
    }
    case NodeType::ListView: {
        Rules rules = kPanel;
        rules.insert(rules.end(), kScrolling.begin(), kScrolling.end());
        rules.push_back({"direction", ValueKind::Choice, kListDirection});
        rules.push_back({"itemsMargin", ValueKind::Float, {}});
        rules.push_back({"gravity", ValueKind::Choice, kGravity});
        return rules;
    }
    case NodeType::PageView: {
        Rules rules = kPanel;
        rules.push_back({"direction", ValueKind::Choice, kListDirection});
        return rules;
    }
    case NodeType::TextField: {
        Rules rules = kFont;
        rules.insert(rules.end(), {{"text", ValueKind::Text, {}},
                                   {"placeholder", ValueKind::Text, {}},
                                   {"placeholderColor", ValueKind::Color, {}},
                                   {"maxLength", ValueKind::Int, {}},
                                   {"password", ValueKind::Bool, {}},
                                   {"passwordChar", ValueKind::Text, {}}});
        return rules;
    }
    case NodeType::ProgressTimer:
        return {{"image", ValueKind::Path, {}},    {"kind", ValueKind::Choice, kTimerKind},
                {"percent", ValueKind::Float, {}}, {"midpoint", ValueKind::Pair, {}},
                {"rate", ValueKind::Pair, {}},     {"reverse", ValueKind::Bool, {}}};
    case NodeType::Embed:
    case NodeType::TileMap:
        return {{"file", ValueKind::Path, {}}};
    }
    // Reached only for a value that is no enumerator. As the switch has no default label, a
    // compiler can warn when a new NodeType lacks a case.
    return {};
}

struct TypeInfo {
    std::string_view element;
    NodeType type;
    bool widget;
    bool children;
};

// Rows must stand in the numeric order of NodeType, because info() uses the value as an unchecked
// index: Button is 3 and its row is at index 3. A misplaced row would make elementName() and the
// flags answer for another type, while nodeTypeFromElement(), which searches, would still work. A
// new type needs a row here and a larger size both here and in allRules().
constexpr std::array<TypeInfo, 17> kTypes{{
    {"Node", NodeType::Node, false, true},
    {"Sprite", NodeType::Sprite, false, true},
    {"ImageView", NodeType::ImageView, true, true},
    {"Button", NodeType::Button, true, true},
    {"Text", NodeType::Text, true, true},
    {"TextAtlas", NodeType::TextAtlas, true, true},
    {"Panel", NodeType::Panel, true, true},
    {"LoadingBar", NodeType::LoadingBar, true, true},
    {"Slider", NodeType::Slider, true, true},
    {"CheckBox", NodeType::CheckBox, true, true},
    {"ScrollView", NodeType::ScrollView, true, true},
    {"ListView", NodeType::ListView, true, true},
    {"PageView", NodeType::PageView, true, true},
    {"TextField", NodeType::TextField, true, true},
    {"ProgressTimer", NodeType::ProgressTimer, false, true},
    // An embedded layout's root may be a widget; the loader checks the touch attributes against it.
    {"Embed", NodeType::Embed, true, false},
    {"TileMap", NodeType::TileMap, false, true},
}};

const TypeInfo& info(NodeType type) {
    return kTypes[static_cast<std::size_t>(type)];
}

// Built once: the full attribute list of every type.
const std::array<Rules, 17>& allRules() {
    // A local static is initialised during the first call, by one thread only, and later calls
    // return the same table. The first call must come after kCommon, kWidget and the other shared
    // lists are constructed, so not from the initialiser of a global in another source file.
    static const std::array<Rules, 17> table = [] {
        std::array<Rules, 17> result;
        for (const auto& entry : kTypes) {
            Rules rules = kCommon;
            if (entry.widget) {
                rules.insert(rules.end(), kWidget.begin(), kWidget.end());
            }
            // Held in a variable because insert() needs both iterators from one vector; calling
            // own() twice would give iterators into two different ones.
            const Rules extra = own(entry.type);
            rules.insert(rules.end(), extra.begin(), extra.end());
            result[static_cast<std::size_t>(entry.type)] = std::move(rules);
        }
        return result;
    }();
    return table;
}

} // namespace

// The comparison is exact and respects case, so "Button" is found and "button" gives nothing.
std::optional<NodeType> nodeTypeFromElement(std::string_view element) {
    for (const auto& entry : kTypes) {
        if (entry.element == element) {
            return entry.type;
        }
    }
    return std::nullopt;
}

std::string_view elementName(NodeType type) {
    return info(type).element;
}

bool isWidgetType(NodeType type) {
    return info(type).widget;
}

bool acceptsChildren(NodeType type) {
    return info(type).children;
}

// The pointer leads into the static table, so it stays valid while the program runs and the caller
// does not own it. Null means that the type does not accept the name.
const AttributeRule* findAttribute(NodeType type, std::string_view name) {
    const auto& rules = allRules()[static_cast<std::size_t>(type)];
    const auto found =
        std::find_if(rules.begin(), rules.end(), [&](const auto& s) { return s.name == name; });
    return found == rules.end() ? nullptr : &*found;
}

// A name returned here must also have a rule in own() for the same type, or the attribute would be
// needed and unknown at once.
std::string_view requiredAttribute(NodeType type) {
    switch (type) {
    case NodeType::Sprite:
    case NodeType::ImageView:
    case NodeType::ProgressTimer:
        return "image";
    case NodeType::Button:
        return "normal";
    case NodeType::TextAtlas:
        return "charMap";
    case NodeType::Embed:
    case NodeType::TileMap:
        return "file";
    default:
        return {};
    }
}

// Ranges and formats are decided by the readers and not repeated here: for a Byte, "255" passes
// and "256" fails because readByte() says so.
bool isValidValue(const AttributeRule& rule, std::string_view text) {
    switch (rule.kind) {
    case ValueKind::Text:
        return true;
    case ValueKind::Path:
        // Only an empty name is refused; whether the file exists is not looked at.
        return !text.empty();
    case ValueKind::Int:
        return readInt(text).has_value();
    case ValueKind::Float:
        return readFloat(text).has_value();
    case ValueKind::Bool:
        return readBool(text).has_value();
    case ValueKind::Byte:
        return readByte(text).has_value();
    case ValueKind::Pair:
        return readPair(text).has_value();
    case ValueKind::Scale:
        return readScale(text).has_value();
    case ValueKind::Color:
        return readColor(text).has_value();
    case ValueKind::Insets:
        return readInsets(text).has_value();
    case ValueKind::Outline:
        return readOutline(text).has_value();
    case ValueKind::Shadow:
        return readShadow(text).has_value();
    case ValueKind::Choice:
        // Words must match exactly, with no trimming: for hAlign "left" passes and " left" does
        // not.
        return std::find(rule.choices.begin(), rule.choices.end(), text) != rule.choices.end();
    }
    return false;
}

// The wording has to keep step with the readers: "none negative" for insets mirrors the test in
// readInsets(), so a changed limit there needs a changed text here.
std::string_view describeKind(const AttributeRule& rule) {
    switch (rule.kind) {
    case ValueKind::Text:
        return "text";
    case ValueKind::Path:
        return "a file name";
    case ValueKind::Int:
        return "a whole number";
    case ValueKind::Float:
        return "a number";
    case ValueKind::Bool:
        return "true or false";
    case ValueKind::Byte:
        return "a whole number from 0 to 255";
    case ValueKind::Pair:
        return "two numbers \"x,y\"";
    case ValueKind::Scale:
        return "a number or \"x,y\"";
    case ValueKind::Color:
        return "a colour \"#RRGGBB\"";
    case ValueKind::Insets:
        return "four numbers \"left,top,right,bottom\", none negative";
    case ValueKind::Outline:
        return "\"#RRGGBB,width\"";
    case ValueKind::Shadow:
        return "\"#RRGGBB,dx,dy\"";
    case ValueKind::Choice:
        return "one of the listed words";
    }
    return "a value";
}

} // namespace engine::layout
