#pragma once

namespace engine {
class Node;
}

namespace engine::ui {

// Deep copies of node trees, as widgets clone them: every node keeps its name, tag, place, looks and
// children, and a node that carries an embedded layout's timeline gets a timeline of its own.
class NodeCloner {
public:
    static Node* clone(const Node& node);
    // Name, tag, user data, geometry, visibility, z, colour and opacity.
    static void copyNodeProperties(const Node& from, Node& to);
    // Runs a fresh copy of the timeline that `from` carries under its own tag on `to`.
    static void copyTimeline(const Node& from, Node& to);
};

} // namespace engine::ui
