#pragma once

#include "engine/layout/Easing.h"
#include "engine/layout/LayoutSchema.h"

#include <array>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::layout {

// A layout file as read: a plain description of its node tree and timeline, with the file and line of
// everything, before any engine node exists. The loader builds nodes and timelines from it; the parser
// has already checked every value, so building cannot meet a malformed one.

class LayoutError : public std::runtime_error {
public:
    LayoutError(std::string file, int line, const std::string& message);
    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    std::string file_;
    int line_;
};

// One attribute's text with the place it was written (a style's attributes keep the style's place).
struct AttributeValue {
    std::string text;
    std::string file;
    int line = 0;
};

using AttributeMap = std::map<std::string, AttributeValue, std::less<>>;

struct NodeDesc {
    NodeType type = NodeType::Node;
    int line = 0;
    // Own attributes merged over those of the node's style; "style" itself is not kept.
    AttributeMap attributes;
    std::vector<NodeDesc> children;

    const AttributeValue* find(std::string_view name) const;
    std::string text(std::string_view name, const std::string& fallback = {}) const;
};

struct StyleDesc {
    std::string name;
    std::string base;
    std::string file;
    int line = 0;
    AttributeMap attributes;
};

struct ClipDesc {
    std::string name;
    int from = 0;
    int to = 0;
    int line = 0;
};

enum class TrackProperty {
    Position = 0,
    Scale = 1,
    Rotation = 2,
    Opacity = 3,
    Color = 4,
    Visible = 5,
    Frame = 6,
};

struct KeyDesc {
    int frame = 0;
    // Numbers of the value: x,y for position and scale; the angle, opacity or flag in [0];
    // red, green, blue in [0..2].
    std::array<float, 3> number{};
    // The picture of a frame key.
    std::string text;
    Ease ease = Ease::Linear;
};

struct TrackDesc {
    // Names from the timeline's node down to the animated node; empty for the root itself.
    std::vector<std::string> path;
    TrackProperty property = TrackProperty::Position;
    std::vector<KeyDesc> keys;
    int line = 0;
};

struct TimelineDesc {
    int duration = 0;
    float speed = 1;
    std::vector<ClipDesc> clips;
    std::vector<TrackDesc> tracks;
    int line = 0;
};

struct LayoutDocument {
    std::string file;
    std::optional<NodeDesc> root;
    std::optional<TimelineDesc> timeline;
    std::map<std::string, StyleDesc, std::less<>> styles;
};

} // namespace engine::layout
