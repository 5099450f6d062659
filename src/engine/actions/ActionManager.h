#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Action;
class Node;

// ActionManager runs the actions of every node once a frame, before any update or timer. A node's
// actions run in the order they were added; a paused target keeps its actions but does not
// advance them. Actions may be added and removed, and their targets destroyed, from inside a step;
// one added during a pass takes its first step in the next frame, wherever its target stands.
class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts action on target. An action still running elsewhere is taken off there first.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(const Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, const Node* target);
    void removeAllActionsByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;

    void pauseTarget(const Node* target);
    void resumeTarget(const Node* target);
    bool isTargetPaused(const Node* target) const;
    // Drops the actions and state of a target that is being destroyed, without stopping them.
    void forgetTarget(const Node* target);

    void update(float dt);

private:
    struct Entry {
        Node* target = nullptr;
        std::vector<Action*> actions;
        bool paused = false;
        bool dead = false;
    };

    Entry& entryFor(const Node* target);
    Entry* findEntry(const Node* target) const;
    void detach(Entry& entry, size_t index, bool stop);
    void stepEntry(Entry& entry, float dt);
    void compact();

    std::vector<std::unique_ptr<Entry>> _entries;
    std::unordered_map<const Node*, Entry*> _byTarget;
    bool _updating = false;
    uint64_t _pass = 0;
    bool _needsCompaction = false;
};

} // namespace engine
