#pragma once

#include "engine/base/Rect.h"
#include "idle_battle/framework/CBasePopupScene.h"

namespace engine {
class Node;
}

// What the device says when its on-screen keyboard is about to show: where it starts and where it
// ends up, in design units.
struct KeyboardNotificationInfo {
    engine::Rect begin;
    engine::Rect end;
    float duration = 0.0f;
};

// The rectangle of node in its parent's space, taken as centred on its position whatever its anchor.
engine::Rect getRect(engine::Node* node);

// A popup base for screens with a text entry: it follows one node (the entry) and moves all of its
// children up when the on-screen keyboard would cover that node, and it reports every touch the popup
// follows, when it ends, as a tap inside or outside the node.
class KeyboardNotificationLayer : public CBasePopupScene {
public:
    KeyboardNotificationLayer();
    ~KeyboardNotificationLayer() override;

    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    virtual void onClickTrackNode(bool inside) = 0;
    // Moves every child up by the overlap when the keyboard's final rectangle covers the node; the
    // children stay there after the keyboard hides.
    virtual void keyboardWillShow(const KeyboardNotificationInfo& info);

protected:
    engine::Node* _trackNode = nullptr;
};
