/*
 * Children are retained when the list is built, and _ends holds the running total of durations, so
 * each child owns the stretch of time up to its entry. A call to update turns progress into
 * seconds and moves _current forward, passing through as many children as that time covers. A
 * child is started just before its first update and stopped once its end is reached.
 */
#include "engine/actions/Sequence.h"

#include "engine/actions/ActionTime.h"

namespace engine {

Sequence* Sequence::createWithList(const std::vector<FiniteTimeAction*>& actions) {
    auto* sequence = new Sequence();
    float total = 0.0f;
    for (FiniteTimeAction* action : actions) {
        if (action != nullptr) {
            action->retain();
            sequence->_actions.push_back(action);
            total += action->getDuration();
            // Durations 1, 0 and 2 give ends 1, 1 and 3.
            sequence->_ends.push_back(total);
        }
    }
    sequence->initWithDuration(total);
    sequence->autorelease();
    return sequence;
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions) {
        action->release();
    }
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Children before _current were stopped in update and later ones have not started, so just the
    // running one needs stopping.
    if (_currentStarted && _current < _actions.size()) {
        _actions[_current]->stop();
    }
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::startChild() {
    if (!_currentStarted) {
        _actions[_current]->startWithTarget(_target);
        _currentStarted = true;
    }
}

void Sequence::update(float t) {
    const float now = t * _duration;
    while (_target != nullptr && _current < _actions.size()) {
        startChild();
        FiniteTimeAction* action = _actions[_current];
        const float end = _ends[_current];
        const float start = end - action->getDuration();
        // Testing t as well lets the last frame finish all remaining children even if rounding
        // leaves now short of an end.
        if (t >= 1.0f || now + kActionTimeEpsilon >= end) {
            action->update(1.0f);
            // A callback may have stopped this sequence; then nothing more of it runs.
            if (_target == nullptr) {
                return;
            }
            action->stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        action->update(actionProgress(now - start, action->getDuration()));
        return;
    }
}

} // namespace engine
