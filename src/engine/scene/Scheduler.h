#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

using SchedulerCallback = std::function<void(float)>;

// Scheduler drives everything that runs by time: per-frame updates ordered by priority, then
// timers keyed by name and target, then functions posted from other threads. A timer scheduled or
// due during a tick never fires inside that tick's pass, so a delay of 0 fires on the next tick.
// Timers may be cancelled or added from inside a timer. Targets are any object address; pausing a
// target holds its updates and timers until it is resumed.
class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = UINT_MAX - 1;
    // The action manager's update runs before every other update.
    static constexpr int PRIORITY_SYSTEM = INT_MIN;

    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    // Fires after delay (or after interval when delay is 0), then every interval, repeat more times.
    // A timer already scheduled under key for target is replaced.
    void schedule(SchedulerCallback callback, const void* target, float interval, unsigned repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(SchedulerCallback callback, const void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(const std::string& key, const void* target);
    // Timers and the update of target.
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;

    // Calls target->update(dt) every tick; lower priority first, equal priority in order of scheduling.
    template <class T> void scheduleUpdate(T* target, int priority, bool paused) {
        scheduleUpdate([target](float dt) { target->update(dt); }, target, priority, paused);
    }
    void scheduleUpdate(SchedulerCallback callback, const void* target, int priority, bool paused);
    void unscheduleUpdate(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;
    // Drops the pause state kept for a target that is being destroyed.
    void forgetTarget(const void* target);

    // Safe from any thread; runs on the main thread at the end of the next tick.
    void performFunctionInMainThread(std::function<void()> function);
    void removeAllFunctionsToBePerformedInMainThread();

    // One tick: updates, timers, then posted functions.
    void update(float dt);

private:
    struct Timer {
        const void* target = nullptr;
        std::string key;
        SchedulerCallback callback;
        float interval = 0.0f;
        float nextThreshold = 0.0f;
        float elapsed = 0.0f;
        unsigned repeat = 0;
        unsigned timesFired = 0;
        uint64_t bornInTick = 0;
        bool paused = false;
        bool dead = false;
    };
    struct UpdateEntry {
        const void* target = nullptr;
        int priority = 0;
        SchedulerCallback callback;
        bool paused = false;
        bool dead = false;
    };

    void runUpdates(float dt);
    void runTimers(float dt);
    void runTimer(Timer& timer, float dt);
    void runPostedFunctions();
    void insertUpdate(UpdateEntry entry);
    void compact();
    Timer* findTimer(const std::string& key, const void* target) const;

    std::vector<std::unique_ptr<Timer>> _timers;
    std::vector<UpdateEntry> _updates;
    std::vector<UpdateEntry> _pendingUpdates;
    std::unordered_set<const void*> _pausedTargets;
    bool _ticking = false;
    uint64_t _tick = 0;
    bool _needsCompaction = false;

    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    std::vector<std::function<void()>> _running;
};

} // namespace engine
