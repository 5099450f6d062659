/*
 * Keeps one entry per target, found through a map and stepped in list order, and holds one
 * reference on each action it runs. addAction appends an action and starts it; update steps the
 * entries, and detach takes a finished or removed action out. While a pass is running nothing is
 * erased from the lists: detach leaves a null and forgetTarget marks the entry dead, so indices
 * and references stay good, and compact clears both once the pass ends. The pass number tells
 * actions added during the current pass from older ones.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::~ActionManager() {
    removeAllActions();
}

ActionManager::Entry& ActionManager::entryFor(const Node* target) {
    if (Entry* entry = findEntry(target)) {
        return *entry;
    }
    // Entries live on the heap, so the map's pointers and the reference held by stepEntry survive
    // growth of _entries when a step adds a new target.
    auto entry = std::make_unique<Entry>();
    entry->target = const_cast<Node*>(target);
    Entry* raw = entry.get();
    _entries.push_back(std::move(entry));
    _byTarget[target] = raw;
    return *raw;
}

ActionManager::Entry* ActionManager::findEntry(const Node* target) const {
    const auto it = _byTarget.find(target);
    return it != _byTarget.end() ? it->second : nullptr;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (action == nullptr || target == nullptr) {
        return;
    }
    // Taking the action off its old target drops the manager's reference, which may be the last
    // one; keep holds the action until the new reference is taken.
    RefPtr<Action> keep(action);
    if (action->_managedBy != nullptr) {
        removeAction(action);
    }
    Entry& entry = entryFor(target);
    if (paused) {
        // The flag is only ever set here: adding with false leaves an already paused target
        // paused.
        entry.paused = true;
    }
    action->retain();
    action->_managedBy = target;
    // 0 never matches a running pass, since update raises _pass before stepping, so an action
    // added between frames is not held back in the next one.
    action->_addedInPass = _updating ? _pass : 0;
    entry.actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::detach(Entry& entry, size_t index, bool stop) {
    Action* action = entry.actions[index];
    if (action == nullptr) {
        return;
    }
    action->_managedBy = nullptr;
    if (_updating) {
        // The step loop holds its own count and skips the hole; compact closes it afterwards.
        entry.actions[index] = nullptr;
        _needsCompaction = true;
    } else {
        entry.actions.erase(entry.actions.begin() + static_cast<std::ptrdiff_t>(index));
    }
    if (stop) {
        action->stop();
    } else {
        action->_target = nullptr;
    }
    action->release();
}

void ActionManager::removeAllActions() {
    for (const auto& entry : _entries) {
        // Counting down keeps the remaining indices right whether detach erases the slot or only
        // nulls it.
        for (size_t i = entry->actions.size(); i-- > 0;) {
            detach(*entry, i, true);
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    if (Entry* entry = findEntry(target)) {
        for (size_t i = entry->actions.size(); i-- > 0;) {
            detach(*entry, i, true);
        }
    }
}

void ActionManager::removeAction(Action* action) {
    if (action == nullptr || action->_managedBy == nullptr) {
        return;
    }
    if (Entry* entry = findEntry(action->_managedBy)) {
        const auto it = std::find(entry->actions.begin(), entry->actions.end(), action);
        if (it != entry->actions.end()) {
            detach(*entry, static_cast<size_t>(it - entry->actions.begin()), true);
        }
    }
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    if (Entry* entry = findEntry(target)) {
        for (size_t i = 0; i < entry->actions.size(); ++i) {
            if (entry->actions[i] != nullptr && entry->actions[i]->getTag() == tag) {
                detach(*entry, i, true);
                return;
            }
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, const Node* target) {
    if (Entry* entry = findEntry(target)) {
        for (size_t i = entry->actions.size(); i-- > 0;) {
            if (entry->actions[i] != nullptr && entry->actions[i]->getTag() == tag) {
                detach(*entry, i, true);
            }
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (const Entry* entry = findEntry(target)) {
        for (Action* action : entry->actions) {
            if (action != nullptr && action->getTag() == tag) {
                return action;
            }
        }
    }
    return nullptr;
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const Entry* entry = findEntry(target);
    if (entry == nullptr) {
        return 0;
    }
    return static_cast<size_t>(std::count_if(entry->actions.begin(), entry->actions.end(),
                                             [](const Action* a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(const Node* target) {
    // Creates the entry if there is none, so actions added later with paused false still wait
    // until resumeTarget.
    entryFor(target).paused = true;
}

void ActionManager::resumeTarget(const Node* target) {
    if (Entry* entry = findEntry(target)) {
        entry->paused = false;
    }
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const Entry* entry = findEntry(target);
    return entry != nullptr && entry->paused;
}

void ActionManager::forgetTarget(const Node* target) {
    Entry* entry = findEntry(target);
    if (entry == nullptr) {
        return;
    }
    // The target is being destroyed: its actions are let go without stop(), which could reach into
    // the half-destroyed node.
    for (size_t i = entry->actions.size(); i-- > 0;) {
        detach(*entry, i, false);
    }
    entry->dead = true;
    // Unmapped at once, so a new node at the same address gets a fresh entry instead of this dead
    // one.
    _byTarget.erase(target);
    _needsCompaction = true;
    if (!_updating) {
        compact();
    }
}

void ActionManager::update(float dt) {
    _updating = true;
    ++_pass;
    // Uses an index and the live size, because a step may append entries; those are visited too,
    // but their new actions are skipped by pass number.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = *_entries[i];
        if (!entry.dead && !entry.paused && !entry.actions.empty()) {
            stepEntry(entry, dt);
        }
    }
    _updating = false;
    compact();
}

void ActionManager::stepEntry(Entry& entry, float dt) {
    // The target may be destroyed by its own action (a node that removes itself); hold it to the end.
    RefPtr<Node> target(entry.target);
    for (size_t j = 0; j < entry.actions.size(); ++j) {
        Action* action = entry.actions[j];
        if (action == nullptr || action->_addedInPass == _pass) {
            continue;
        }
        RefPtr<Action> keep(action);
        action->step(dt);
        // The step may have removed this action and nulled its slot, so the slot is compared
        // first; keep makes the pointer still good to use.
        if (j < entry.actions.size() && entry.actions[j] == action && action->isDone()) {
            detach(entry, j, true);
        }
        // A step can pause or forget its own target; the remaining actions then wait or are
        // already detached.
        if (entry.dead || entry.paused) {
            break;
        }
    }
}

void ActionManager::compact() {
    if (!_needsCompaction) {
        return;
    }
    for (const auto& entry : _entries) {
        std::erase(entry->actions, nullptr);
    }
    std::erase_if(_entries, [](const std::unique_ptr<Entry>& e) { return e->dead; });
    _needsCompaction = false;
}

} // namespace engine
