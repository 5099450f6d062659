/*
 * Moves a pair of finger pictures per touch id, one for each hand, and shows the one that fits the
 * touched half of the screen. init() collects the pairs from the layout and must run first; until
 * then the other calls do nothing. setTouchVisible() picks the hand when a touch is shown, and
 * updateTouchPos() keeps that hand while the touch moves. While the root is hidden, touches are
 * ignored.
 */
#include "stage/VisualTouch.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/scene/Node.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "progress/UserDb.h"
#include "stage/JoystickController.h"

namespace {

// The player's side for the stick; before a record is loaded, the record's default side.
bool isJoystickOnTheRight() {
    CUserManager* users = CEnv::getInstance()->getUserManager();
    return users != nullptr ? users->getSettingDb().right_joystick : SettingDb{}.right_joystick;
}

} // namespace

VisualTouch::~VisualTouch() = default;

bool VisualTouch::init(engine::Node* root) {
    _root = root;
    if (_root == nullptr) {
        return false;
    }
    _root->setVisible(CEnv::getInstance()->getGameStatus()->_isVisualTouchOn);
    // Ids count up from 0 and end at the first incomplete pair, so a layout with pairs 0, 1 and 3
    // gives marks for 0 and 1 only.
    for (int id = 0;; ++id) {
        engine::Node* left = _root->getChildByName(formatA("left_finger_%d", id));
        engine::Node* right = _root->getChildByName(formatA("right_finger_%d", id));
        if (left == nullptr || right == nullptr) {
            break;
        }
        left->setVisible(false);
        right->setVisible(false);
        _leftFingers[id] = left;
        _rightFingers[id] = right;
        _isRightSide[id] = false;
    }
    return true;
}

void VisualTouch::setVisible(bool visible) {
    if (_root != nullptr) {
        _root->setVisible(visible);
    }
}

engine::Node* VisualTouch::fingerOf(int touchId) const {
    const auto side = _isRightSide.find(touchId);
    if (side == _isRightSide.end()) {
        return nullptr;
    }
    const auto& fingers = side->second ? _rightFingers : _leftFingers;
    // at() finds the id because init() fills the three maps together.
    return fingers.at(touchId);
}

void VisualTouch::setTouchVisible(int touchId, const engine::Vec2& location, bool show) {
    if (_root == nullptr || !_root->isVisible()) {
        return;
    }
    // A finger beyond the pairs of the layout simply has no mark.
    const auto side = _isRightSide.find(touchId);
    if (side == _isRightSide.end()) {
        return;
    }
    if (show) {
        // With the stick on the right, a touch in the stick's region gives the right hand; with
        // the stick on the left, the same test is inverted and gives the left hand. Hiding skips
        // this choice, so it hides the picture that was last picked.
        side->second = !isJoystickOnTheRight() != JoystickController::isValidRegion(location);
    }
    engine::Node* finger = fingerOf(touchId);
    finger->setVisible(show);
    if (show) {
        finger->setPosition(_root->convertToNodeSpace(location));
    }
}

void VisualTouch::updateTouchPos(int touchId, const engine::Vec2& location) {
    if (_root == nullptr || !_root->isVisible()) {
        return;
    }
    if (engine::Node* finger = fingerOf(touchId)) {
        finger->setPosition(_root->convertToNodeSpace(location));
    }
}
