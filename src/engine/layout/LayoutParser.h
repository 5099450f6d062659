#pragma once

#include "engine/layout/LayoutDocument.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine::layout {

// Reads the XML text of one layout file into a LayoutDocument and checks it completely: element and
// attribute names, every value, styles, clip ranges, keyframe order and the nodes that tracks animate.
// The first fault found is thrown as a LayoutError naming the file and line. Style imports are read
// through the given reader; embedded layouts are left to the loader, which reads them when it builds.

class LayoutParser {
public:
    // The text of a file named inside a layout, or nothing when there is no such file.
    using FileReader = std::function<std::optional<std::string>(const std::string& file)>;

    explicit LayoutParser(FileReader reader);
    LayoutDocument parse(std::string_view text, const std::string& file);

private:
    struct Source;

    LayoutDocument parseFile(std::string_view text, const std::string& file);
    void readImport(const Source& source, const pugi::xml_node& element, LayoutDocument& document);
    void readStyle(const Source& source, const pugi::xml_node& element, LayoutDocument& document,
                   std::vector<std::string>& localNames);
    NodeDesc readNode(const Source& source, const pugi::xml_node& element, const LayoutDocument& document,
                      int depth);
    void applyStyle(const Source& source, const std::string& styleName, int line, NodeDesc& node,
                    const LayoutDocument& document);
    TimelineDesc readTimeline(const Source& source, const pugi::xml_node& element, const NodeDesc& root);
    TrackDesc readTrack(const Source& source, const pugi::xml_node& element, const NodeDesc& root);

    FileReader reader_;
    std::vector<std::string> importStack_;
};

} // namespace engine::layout
