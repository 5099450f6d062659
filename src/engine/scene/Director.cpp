#include "engine/scene/Director.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "engine/audio/AudioEngine.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/Mat4.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/text/FontCache.h"

namespace engine {

namespace {

// A frame within this share of the interval is an on-time frame.
constexpr float kOnTimeTolerance = 0.25f;
// A frame longer than this is a stall (the process was stopped or the window dragged); it counts
// as one ordinary frame rather than a jump in game time.
constexpr float kStallSeconds = 0.25f;

} // namespace

Director* Director::getInstance() {
    // Never destroyed: nodes may outlive any static destruction order.
    static auto* director = new Director();
    return director;
}

// ---- Scenes ----

void Director::runWithScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    if (!_sceneStack.empty()) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    _sceneStack.push_back(scene);
    setNextScene(scene, true);
}

void Director::replaceScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    if (_sceneStack.empty()) {
        runWithScene(scene);
        return;
    }
    scene->retain();
    _sceneStack.back()->release();
    _sceneStack.back() = scene;
    setNextScene(scene, true);
}

void Director::pushScene(Scene* scene) {
    if (scene == nullptr) {
        return;
    }
    scene->retain();
    _sceneStack.push_back(scene);
    setNextScene(scene, false);
}

void Director::popScene() {
    if (_sceneStack.size() < 2) {
        log("Director::popScene: no scene below the running one");
        return;
    }
    _sceneStack.back()->release();
    _sceneStack.pop_back();
    setNextScene(_sceneStack.back(), true);
}

void Director::setNextScene(Scene* scene, bool cleanupOutgoing) {
    scene->retain();
    if (_nextScene != nullptr) {
        _nextScene->release();
    }
    _nextScene = scene;
    _cleanupOutgoing = cleanupOutgoing;
}

void Director::applySceneChange() {
    if (_nextScene == nullptr) {
        return;
    }
    Scene* next = _nextScene;
    _nextScene = nullptr;
    if (next == _runningScene) {
        next->release();
        return;
    }
    Scene* old = _runningScene;
    if (old != nullptr) {
        old->onExitTransitionDidStart();
        old->onExit();
        if (_cleanupOutgoing) {
            old->cleanup();
        }
    }
    // next keeps the count setNextScene took, now as the running scene's.
    _runningScene = next;
    _eventDispatcher.setSceneRoot(next);
    // A scene that a transition already runs while it plays is not entered a second time.
    if (!next->isRunning()) {
        next->onEnter();
    }
    if (_runningScene == next) {
        next->onEnterTransitionDidFinish();
    }
    if (old != nullptr) {
        old->release();
        // The pictures, frames and glyph pages that only the caches still hold were the ended scene's:
        // they go now, before the next change, rather than staying while the next scene plays.
        SpriteFrameCache::getInstance()->removeUnusedSpriteFrames();
        TextureCache::getInstance()->removeUnusedTextures();
        FontCache::removeUnusedAtlases();
    }
}

// ---- Stopping ----

void Director::end(const std::string& reason, int exitCode) {
    log("Director: the game stops (exit code %d): %s", exitCode, reason.c_str());
    // A handler that stops again (or whatever it calls does) ends the process at once.
    if (_stopHandler && !_stopping) {
        struct Guard {
            bool& flag;
            ~Guard() { flag = false; }
        } guard{_stopping};
        _stopping = true;
        _stopHandler(reason, exitCode);
    }
    std::fflush(nullptr);
    std::exit(exitCode);
}

// ---- Frames ----

float Director::normalizeFrameTime(float measured) const {
    const auto interval = static_cast<float>(_animationInterval);
    if (!(measured > 0.0f)) {
        return 0.0f;
    }
    if (std::fabs(measured - interval) <= interval * kOnTimeTolerance || measured > kStallSeconds) {
        return interval;
    }
    return measured;
}

void Director::mainLoop(float dt) {
    _deltaTime = normalizeFrameTime(dt);
    ++_totalFrames;
    if (!_paused) {
        _actionManager.update(_deltaTime);
        _scheduler.update(_deltaTime);
    }
    // Sound goes on while the game is paused, so its ends are reported in every frame.
    AudioEngine::update(_deltaTime);
    applySceneChange();
    drawFrame();
    AutoreleasePool::getInstance().clear();
}

void Director::drawFrame() {
    if (!_frameDrawing || _renderer == nullptr || _runningScene == nullptr) {
        return;
    }
    _renderer->beginFrame();
    _runningScene->visit(*_renderer, Mat4::IDENTITY, 0);
    _renderer->endFrame();
}

void Director::setDesignSize(const Size& size) {
    _designSize = size;
    _visibleRect = Rect(Vec2::ZERO, size);
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0.0) {
        _animationInterval = seconds;
    }
}

void Director::reset() {
    if (_nextScene != nullptr) {
        std::exchange(_nextScene, nullptr)->release();
    }
    if (Scene* old = std::exchange(_runningScene, nullptr)) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    for (Scene* scene : _sceneStack) {
        scene->release();
    }
    _sceneStack.clear();
    _eventDispatcher.setSceneRoot(nullptr);
    _eventDispatcher.cancelAllTouches();
    _eventDispatcher.removeAllEventListeners();
    _eventDispatcher.setEnabled(true);
    _actionManager.removeAllActions();
    _scheduler.unscheduleAll();
    _scheduler.removeAllFunctionsToBePerformedInMainThread();
    AutoreleasePool::getInstance().clear();
    _totalFrames = 0;
    _deltaTime = 0.0f;
    _paused = false;
    _frameDrawing = true;
}

} // namespace engine
