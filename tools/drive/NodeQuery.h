#pragma once

#include "engine/base/Vec2.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace drive {

// NodeQuery finds the nodes a script names and says what a player could see of them. A name is looked
// up as the engine does (direct children first, then each child's subtree in order); "a/b" is a node b
// somewhere below a node a. A node is shown when it and all its ancestors are visible up to the running
// scene, and takes input when it is shown, is touch-enabled and enabled if it is a widget, has its centre
// on the screen, and no other widget in front of its centre keeps a touch there from reaching it (the
// touch blocker of a popup that is still opening, a popup above it).
class NodeQuery {
public:
    // Every node that the path names below root, in lookup order.
    static std::vector<engine::Node*> findAll(engine::Node* root, const std::string& path);
    // The first of them that is shown (and takes input, when asked); null when none is.
    static engine::Node* findShown(engine::Node* root, const std::string& path, bool takingInput);

    static bool isShown(const engine::Node* node);
    static bool takesInput(const engine::Node* node);
    // Whether the node's centre lies on the screen, where a finger can touch it.
    static bool isOnScreen(const engine::Node* node);
    // The widget in front of the node's centre that would keep a touch there from reaching the node or
    // its children; null when none does.
    static const engine::Node* coverOf(const engine::Node* node);
    // The centre of the node's box in world space (design units, y up).
    static engine::Vec2 centreOf(const engine::Node* node);
    // The text a label, text widget, text box or button shows; nullopt for other nodes.
    static std::optional<std::string> textOf(const engine::Node* node);
    // One line for each shown node below root, indented by depth: kind, name, centre, size and text.
    static void printTree(const engine::Node* root, std::ostream& out);
};

} // namespace drive
