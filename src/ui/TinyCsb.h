#pragma once

#include <memory>
#include <string>

namespace engine {
class ActionTimeline;
class Node;
} // namespace engine

// A small layout file loaded under a parent node with its timeline running on it.
class TinyCsb {
public:
    // Plays the timeline from frame 0 in a loop when loop is set.
    static std::shared_ptr<TinyCsb> create(const std::string& path, engine::Node* parent, bool loop);

    engine::Node* GetNode();
    engine::ActionTimeline* GetTimeline();

private:
    TinyCsb() = default;

    engine::Node* m_Node = nullptr;
    engine::ActionTimeline* m_Timeline = nullptr;
};
