/*
 * Translates window input into dispatcher calls while recording what is held. _lastPoint has one
 * entry per held touch, whether mouse or finger, and _fingers maps SDL's finger ids to touch ids;
 * both must change together. Moves and releases with no recorded press are ignored, which also
 * covers those arriving after focusLost() has cleared the records.
 */
#include "engine/platform/InputRouter.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/GLView.h"

#include <vector>

namespace engine {

Vec2 InputRouter::toDesign(float x, float y) const {
    return _view ? _view->convertToDesign(x, y) : Vec2(x, y);
}

// Ids are reused: with 0, 1 and 2 held, lifting 1 gives the next finger 1 again. While the mouse
// holds 0, a first finger gets 1.
int InputRouter::lowestFreeId() const {
    int id = 0;
    while (_lastPoint.count(id) != 0) {
        ++id;
    }
    return id;
}

std::set<int> InputRouter::heldTouches() const {
    std::set<int> ids;
    for (const auto& [id, point] : _lastPoint) {
        ids.insert(id);
    }
    return ids;
}

void InputRouter::mouseDown(float x, float y) {
    if (_mouseHeld || _lastPoint.count(0) != 0) {
        return; // a finger holds id 0
    }
    _mouseHeld = true;
    const Vec2 p = toDesign(x, y);
    _lastPoint[0] = p;
    _dispatcher->handleTouchesBegin({0}, {p});
}

void InputRouter::mouseMove(float x, float y) {
    if (!_mouseHeld) {
        return;
    }
    const Vec2 p = toDesign(x, y);
    _lastPoint[0] = p;
    _dispatcher->handleTouchesMove({0}, {p});
}

void InputRouter::mouseUp(float x, float y) {
    if (!_mouseHeld) {
        return;
    }
    _mouseHeld = false;
    // The touch is forgotten before the dispatch, so a listener that asks heldTouches() no longer
    // sees it.
    _lastPoint.erase(0);
    _dispatcher->handleTouchesEnd({0}, {toDesign(x, y)});
}

void InputRouter::fingerDown(int64_t finger, float x, float y) {
    if (_fingers.count(finger) != 0) {
        return;
    }
    const int id = lowestFreeId();
    _fingers[finger] = id;
    const Vec2 p = toDesign(x, y);
    _lastPoint[id] = p;
    _dispatcher->handleTouchesBegin({id}, {p});
}

void InputRouter::fingerMove(int64_t finger, float x, float y) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) {
        return;
    }
    const Vec2 p = toDesign(x, y);
    _lastPoint[it->second] = p;
    _dispatcher->handleTouchesMove({it->second}, {p});
}

void InputRouter::fingerUp(int64_t finger, float x, float y) {
    auto it = _fingers.find(finger);
    if (it == _fingers.end()) {
        return;
    }
    const int id = it->second;
    _fingers.erase(it);
    _lastPoint.erase(id);
    _dispatcher->handleTouchesEnd({id}, {toDesign(x, y)});
}

void InputRouter::key(EventKeyboard::KeyCode code, bool pressed) {
    if (code == EventKeyboard::KeyCode::KEY_NONE) {
        return;
    }
    if (pressed) {
        _keysHeld.insert(code);
    } else if (_keysHeld.erase(code) == 0) {
        return; // a release whose press went elsewhere
    }
    _dispatcher->handleKey(code, pressed);
}

void InputRouter::wheel(float scrollX, float scrollY, float x, float y) {
    _dispatcher->handleMouseScroll(toDesign(x, y), scrollX, scrollY);
}

void InputRouter::text(const std::string& utf8) {
    // Listeners receive a pointer to this local string, so they must copy the text to keep it.
    std::string copy = utf8;
    _dispatcher->dispatchCustomEvent(TEXT_INPUT_EVENT, &copy);
}

void InputRouter::focusLost() {
    if (!_lastPoint.empty()) {
        std::vector<int> ids;
        std::vector<Vec2> points;
        for (const auto& [id, point] : _lastPoint) {
            ids.push_back(id);
            points.push_back(point);
        }
        // Records are emptied first, so listeners called by the cancel find nothing held. The two
        // lists stay matched by position.
        _lastPoint.clear();
        _fingers.clear();
        _mouseHeld = false;
        _dispatcher->handleTouchesCancel(ids, points);
    }
    const std::set<EventKeyboard::KeyCode> held = std::move(_keysHeld);
    // A moved-from set has no promised content, so it is cleared explicitly. Looping over the
    // local set keeps the loop valid if a listener changes _keysHeld.
    _keysHeld.clear();
    for (EventKeyboard::KeyCode code : held) {
        _dispatcher->handleKey(code, false);
    }
}

} // namespace engine
