#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/ActionManager.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace engine {

class Renderer;
class Scene;

// Director runs the game one frame at a time: mainLoop(dt) steps actions, updates and timers, then switches
// scenes if one was asked for, draws the running scene through the renderer (when one is set and frame
// drawing is on) and drains the autorelease pool. The game counts frames, so a frame time close to the
// animation interval is taken as exactly the interval. A scene change asked for during a frame waits for that
// frame's tick to finish; the old scene exits before the new one enters, and the new one is already the
// running scene while it enters. A later request in the same frame supersedes an earlier one. A scene that is
// already running when it takes over (a transition entered it to show it) is not entered again.
class Director {
public:
    // Called by end() with its reason and exit code. It may throw (tests) or record; if it
    // returns, the process exits all the same.
    using StopHandler = std::function<void(const std::string& reason, int exitCode)>;
    static constexpr int EXIT_PLAYER_QUIT = 0;
    static constexpr int EXIT_FAILURE_STOP = 1;

    static Director* getInstance();

    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    Scene* getRunningScene() const { return _runningScene; }
    bool isSceneChangePending() const { return _nextScene != nullptr; }

    // Stops the game: logs why and ends the process with exitCode (0 only when the player quits).
    // Never returns to its caller.
    [[noreturn]] void end(const std::string& reason = "the game was stopped",
                          int exitCode = EXIT_FAILURE_STOP);
    void setStopHandler(StopHandler handler) { _stopHandler = std::move(handler); }

    // Exactly one frame.
    void mainLoop(float dt);
    // The time a frame of measured seconds counts as.
    float normalizeFrameTime(float measured) const;

    Scheduler* getScheduler() { return &_scheduler; }
    ActionManager* getActionManager() { return &_actionManager; }
    EventDispatcher* getEventDispatcher() { return &_eventDispatcher; }

    // The design size in design units; the window sets it together with the visible part of it.
    const Size& getWinSize() const { return _designSize; }
    Size getVisibleSize() const { return _visibleRect.size; }
    Vec2 getVisibleOrigin() const { return _visibleRect.origin; }
    void setDesignSize(const Size& size);
    void setVisibleRect(const Rect& rect) { _visibleRect = rect; }

    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return _animationInterval; }
    uint64_t getTotalFrames() const { return _totalFrames; }
    float getDeltaTime() const { return _deltaTime; }

    // While paused, frames still draw and count but nothing is stepped.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }

    // Null: frames run without drawing. The director does not own the renderer.
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }
    // Off: frames run without drawing the scene, while the renderer stays set for what draws into a
    // picture of its own between frames (a render texture stamped from an update). On by default.
    void setFrameDrawing(bool on) { _frameDrawing = on; }
    bool isFrameDrawing() const { return _frameDrawing; }

    // Back to the state before the first scene: scenes exit and are released, timers, actions,
    // listeners and touches are dropped, the frame count restarts, frames draw again. For runs that
    // share a process.
    void reset();

private:
    Director() = default;
    void applySceneChange();
    void setNextScene(Scene* scene, bool cleanupOutgoing);
    void drawFrame();

    Scheduler _scheduler;
    ActionManager _actionManager;
    EventDispatcher _eventDispatcher;

    std::vector<Scene*> _sceneStack;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    bool _cleanupOutgoing = true;

    Size _designSize;
    Rect _visibleRect;
    double _animationInterval = 1.0 / 60.0;
    uint64_t _totalFrames = 0;
    float _deltaTime = 0.0f;
    bool _paused = false;
    Renderer* _renderer = nullptr;
    bool _frameDrawing = true;
    StopHandler _stopHandler;
    bool _stopping = false;
};

} // namespace engine
