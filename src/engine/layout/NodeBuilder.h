#pragma once

#include "engine/layout/LayoutDocument.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace engine::layout {

// Turns a layout file's description into engine nodes: each element into its node or widget, its
// attributes into properties, embedded layouts into instances with their own timelines. Faults that only
// show while building (a picture that cannot be found is logged, not fatal; an embedded file that is
// missing or embeds itself is) are thrown as LayoutError.
class NodeBuilder {
public:
    using DocumentLoader = std::function<std::shared_ptr<const LayoutDocument>(const std::string& file)>;

    explicit NodeBuilder(DocumentLoader loader);
    // The root of the document, autoreleased.
    Node* build(const LayoutDocument& document);

private:
    Node* buildNode(const NodeDesc& desc, const LayoutDocument& document);
    Node* createOwn(const NodeDesc& desc, const LayoutDocument& document);
    Node* buildEmbed(const NodeDesc& desc, const LayoutDocument& document);
    void addChildren(Node& parent, const NodeDesc& desc, const LayoutDocument& document);

    DocumentLoader loader_;
    std::vector<std::string> files_;
};

} // namespace engine::layout
