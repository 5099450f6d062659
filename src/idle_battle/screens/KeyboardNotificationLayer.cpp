/*
 * Compares the tracked node's rectangle with the keyboard's to lift the popup's children, and
 * tells the subclass where a followed touch ended before the base class handles it. Both paths
 * need _trackNode to be set.
 */
#include "idle_battle/screens/KeyboardNotificationLayer.h"

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

engine::Rect getRect(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    const engine::Vec2 position = node->getPosition();
    return {position.x - size.width * 0.5f, position.y - size.height * 0.5f, size.width, size.height};
}

KeyboardNotificationLayer::KeyboardNotificationLayer() = default;

KeyboardNotificationLayer::~KeyboardNotificationLayer() = default;

void KeyboardNotificationLayer::keyboardWillShow(const KeyboardNotificationInfo& info) {
    if (_trackNode == nullptr) {
        return;
    }
    const engine::Rect covered = getRect(_trackNode);
    if (!covered.intersectsRect(info.end)) {
        return;
    }
    // Keyboard top minus node bottom: with 300 and 250 every child rises by 50, and a tracked node
    // that is a direct child then rests on the keyboard's edge.
    const float delta = info.end.getMaxY() - covered.getMinY();
    for (engine::Node* child : getChildren()) {
        child->setPositionY(child->getPositionY() + delta);
    }
}

void KeyboardNotificationLayer::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    if (!isTouchDispatchEnabled() || !isValidSingleTouchId(touch->getId()) || _trackNode == nullptr) {
        return;
    }
    const engine::Vec2 local = _trackNode->convertTouchToNodeSpace(touch);
    const engine::Size& size = _trackNode->getContentSize();
    // In the node's own space its rectangle starts at (0, 0), so position and anchor play no part
    // here, unlike in getRect.
    onClickTrackNode(engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local));
    CBasePopupScene::onTouchEnded(touch, event);
}
