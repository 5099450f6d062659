#pragma once

#include "engine/base/Ref.h"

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
    UiComponentBase(const UiComponentBase&) = delete;
    UiComponentBase& operator=(const UiComponentBase&) = delete;
    // Widgets are held by shared pointers of their own type: no virtual destructor.
    ~UiComponentBase();

    engine::Node* m_Node = nullptr;
    engine::ActionTimeline* m_Timeline = nullptr;

private:
    // The layer's clean-up stops its node's actions and so frees the timeline; the widget keeps it
    // until it is gone itself, since its own clean-up still unbinds from it.
    engine::Ref* m_KeptTimeline = nullptr;
};
