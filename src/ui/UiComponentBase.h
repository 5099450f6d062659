#pragma once

namespace engine {
class ActionTimeline;
class Node;
} // namespace engine

// The base of the widgets that wrap an embedded layout node of a layer: it keeps the node and the
// node's own animation timeline. Neither is owned; both belong to the layer's node tree.
class UiComponentBase {
public:
    virtual engine::Node* GetNode();
    virtual engine::ActionTimeline* GetTimeline();
    virtual void loadCsb(engine::Node* node);

protected:
    UiComponentBase() = default;
    // Widgets are held by shared pointers of their own type: no virtual destructor.
    ~UiComponentBase() = default;

    engine::Node* m_Node = nullptr;
    engine::ActionTimeline* m_Timeline = nullptr;
};
