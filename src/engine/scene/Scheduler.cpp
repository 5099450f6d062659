/*
 * Keeps timers and per-frame updates in two vectors that update walks by index once per tick.
 * While _ticking is set nothing is erased from them: cancelling marks an entry dead, new updates
 * queue in _pendingUpdates, and compact settles both after the walk. Outside a tick the cancelling
 * methods compact at once. Pause state lives in _pausedTargets and is copied into each entry's
 * flag, which the walk tests without a lookup.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// Sums of frame times drift by a few ulps; a timer due within this margin fires on this frame.
constexpr float kTimeEpsilon = 1e-4f;

} // namespace

Scheduler::~Scheduler() = default;

void Scheduler::schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat,
                         float delay, bool paused, const std::string& key) {
    if (!callback) {
        return;
    }
    // The old timer may be the one that is running right now: retire it instead of reusing it.
    if (Timer* old = findTimer(key, target)) {
        old->dead = true;
        _needsCompaction = true;
    }
    // The pause belongs to the target, so what it schedules later starts paused too, until
    // resumeTarget.
    if (paused) {
        _pausedTargets.insert(target);
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::move(callback);
    timer->interval = std::max(0.0f, interval);
    // With delay 2 and interval 0.5 the calls come at 2, 2.5 and 3; without a delay the first
    // comes at 0.5.
    timer->nextThreshold = delay > 0.0f ? delay : timer->interval;
    timer->repeat = repeat;
    timer->paused = isTargetPaused(target);
    // _tick is at least 1 during a tick, so 0 lets the timer run in the next pass. The mark holds
    // back timers added by an update callback, which runTimers includes in its count.
    timer->bornInTick = _ticking ? _tick : 0;
    _timers.push_back(std::move(timer));
}

void Scheduler::schedule(SchedulerCallback callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(std::move(callback), target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
    for (const auto& timer : _timers) {
        if (!timer->dead && timer->target == target && timer->key == key) {
            return timer.get();
        }
    }
    return nullptr;
}

// A missing key is ignored. During a tick the timer is only marked, since a callback may cancel
// its own timer and erasing it would destroy the function mid-call.
void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Timer* timer = findTimer(key, target)) {
        timer->dead = true;
        _needsCompaction = true;
    }
    if (!_ticking) {
        compact();
    }
}

// The target's pause state stays, so what it schedules afterwards still starts paused.
void Scheduler::unscheduleAllForTarget(const void* target) {
    for (const auto& timer : _timers) {
        if (timer->target == target) {
            timer->dead = true;
            _needsCompaction = true;
        }
    }
    unscheduleUpdate(target);
    if (!_ticking) {
        compact();
    }
}

void Scheduler::unscheduleAll() {
    for (const auto& timer : _timers) {
        timer->dead = true;
    }
    for (UpdateEntry& entry : _updates) {
        entry.dead = true;
    }
    _pendingUpdates.clear();
    _needsCompaction = true;
    if (!_ticking) {
        compact();
    }
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(SchedulerCallback callback, const void* target, int priority, bool paused) {
    if (!callback) {
        return;
    }
    // Dead entries don't count, so a target can drop its update and schedule it anew within one
    // tick. If a live one exists, the new call's priority and pause are ignored.
    const auto sameTarget = [target](const UpdateEntry& e) { return !e.dead && e.target == target; };
    if (std::any_of(_updates.begin(), _updates.end(), sameTarget) ||
        std::any_of(_pendingUpdates.begin(), _pendingUpdates.end(), sameTarget)) {
        return;
    }
    if (paused) {
        _pausedTargets.insert(target);
    }
    UpdateEntry entry{target, priority, std::move(callback), isTargetPaused(target), false};
    if (_ticking) {
        _pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(std::move(entry));
    }
}

void Scheduler::insertUpdate(UpdateEntry entry) {
    // upper_bound lands behind equal priorities: adding 0 to 0, 0, 5 gives index 2.
    const auto after =
        std::upper_bound(_updates.begin(), _updates.end(), entry.priority,
                         [](int priority, const UpdateEntry& e) { return priority < e.priority; });
    _updates.insert(after, std::move(entry));
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (UpdateEntry& entry : _updates) {
        if (entry.target == target) {
            entry.dead = true;
            _needsCompaction = true;
        }
    }
    // The pass doesn't walk this queue, so its entries can go at once even during a tick.
    std::erase_if(_pendingUpdates, [target](const UpdateEntry& e) { return e.target == target; });
    if (!_ticking) {
        compact();
    }
}

void Scheduler::pauseTarget(const void* target) {
    _pausedTargets.insert(target);
    for (const auto& timer : _timers) {
        if (timer->target == target) {
            timer->paused = true;
        }
    }
    for (UpdateEntry& entry : _updates) {
        if (entry.target == target) {
            entry.paused = true;
        }
    }
    for (UpdateEntry& entry : _pendingUpdates) {
        if (entry.target == target) {
            entry.paused = true;
        }
    }
}

void Scheduler::resumeTarget(const void* target) {
    if (_pausedTargets.erase(target) == 0) {
        return;
    }
    for (const auto& timer : _timers) {
        if (timer->target == target) {
            timer->paused = false;
        }
    }
    for (UpdateEntry& entry : _updates) {
        if (entry.target == target) {
            entry.paused = false;
        }
    }
    for (UpdateEntry& entry : _pendingUpdates) {
        if (entry.target == target) {
            entry.paused = false;
        }
    }
}

bool Scheduler::isTargetPaused(const void* target) const {
    return _pausedTargets.count(target) != 0;
}

// Lets a later object at the same address start unpaused; flags already copied into entries are
// left alone.
void Scheduler::forgetTarget(const void* target) {
    _pausedTargets.erase(target);
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
    std::lock_guard lock(_postedMutex);
    _posted.push_back(std::move(function));
}

void Scheduler::removeAllFunctionsToBePerformedInMainThread() {
    std::lock_guard lock(_postedMutex);
    _posted.clear();
}

void Scheduler::update(float dt) {
    _ticking = true;
    ++_tick;
    runUpdates(dt);
    runTimers(dt);
    _ticking = false;
    // Runs with _ticking cleared and before the posted functions, so what those schedule or cancel
    // changes the settled lists directly.
    compact();
    runPostedFunctions();
}

void Scheduler::runUpdates(float dt) {
    // Entries scheduled during the pass wait in _pendingUpdates, so this vector does not move.
    for (size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry& entry = _updates[i];
        if (!entry.dead && !entry.paused) {
            entry.callback(dt);
        }
    }
}

void Scheduler::runTimers(float dt) {
    // Timers added during this tick wait for the next one; those added by a timer are beyond count.
    const size_t count = _timers.size();
    for (size_t i = 0; i < count; ++i) {
        Timer& timer = *_timers[i];
        if (!timer.dead && !timer.paused && timer.bornInTick != _tick) {
            runTimer(timer, dt);
        }
    }
}

void Scheduler::runTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    // Catches up after a long frame: interval 0.1 and dt 0.25 fire twice and keep 0.05. The flags
    // are tested each round because the callback may cancel or pause its own timer.
    while (!timer.dead && !timer.paused && timer.elapsed + kTimeEpsilon >= timer.nextThreshold) {
        const float threshold = timer.nextThreshold;
        // Carrying the remainder over, even a slightly negative one after an early firing, keeps
        // periods from drifting.
        timer.elapsed = threshold > 0.0f ? timer.elapsed - threshold : 0.0f;
        timer.nextThreshold = timer.interval;
        // timesFired still excludes this call: with repeat 2 the third call, at count 2, is the
        // last.
        const bool last = timer.repeat != REPEAT_FOREVER && timer.timesFired >= timer.repeat;
        ++timer.timesFired;
        if (last) {
            // Marked before the call, so the callback finds its key free and can schedule it
            // again.
            timer.dead = true;
            _needsCompaction = true;
        }
        timer.callback(threshold > 0.0f ? threshold : dt);
        // A zero threshold is met again at once, so without the break a repeating timer would loop
        // forever.
        if (threshold <= 0.0f) {
            break;
        }
    }
}

void Scheduler::runPostedFunctions() {
    {
        std::lock_guard lock(_postedMutex);
        if (_posted.empty()) {
            return;
        }
        // After the swap the functions run without the lock and may post more, which wait for the
        // next tick. Removing posted functions from here doesn't stop the batch already taken.
        _running.swap(_posted);
    }
    for (auto& function : _running) {
        function();
    }
    _running.clear();
}

void Scheduler::compact() {
    if (_needsCompaction) {
        std::erase_if(_timers, [](const std::unique_ptr<Timer>& t) { return t->dead; });
        std::erase_if(_updates, [](const UpdateEntry& e) { return e.dead; });
        _needsCompaction = false;
    }
    for (UpdateEntry& entry : _pendingUpdates) {
        insertUpdate(std::move(entry));
    }
    _pendingUpdates.clear();
}

} // namespace engine
