#pragma once

#include "engine/base/Vec2.h"

#include <map>

namespace engine {
class Node;
}

// Finger pictures under the touches of the in-game screen: the joystick's
// half of the screen shows the hand of the joystick's side, the other half the other hand. It exists
// only while the debug view's touch-mark switch is on when a stage is set up.
class VisualTouch {
public:
    VisualTouch() = default;
    virtual ~VisualTouch();
    VisualTouch(const VisualTouch&) = delete;
    VisualTouch& operator=(const VisualTouch&) = delete;

    bool init(engine::Node* root);
    void setVisible(bool visible);
    // A touch id without a finger pair in the layout shows nothing.
    void setTouchVisible(int touchId, const engine::Vec2& location, bool show);
    void updateTouchPos(int touchId, const engine::Vec2& location);

private:
    // The picture of the side last chosen for the touch, or null for a touch without a pair.
    engine::Node* fingerOf(int touchId) const;

    engine::Node* _root = nullptr;
    std::map<int, engine::Node*> _leftFingers;
    std::map<int, engine::Node*> _rightFingers;
    std::map<int, bool> _isRightSide;
};
