/*
 * Works on whichever pane it is given and keeps no state of its own. Opening and closing mirror
 * each other behind a visibility test, the pressed and released looks undo each other's shift, and
 * the touch filters decide what goes on to the CBaseScene handlers.
 */
#include "idle_battle/screens/PaneSupport.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/base/Color4B.h"
#include "engine/input/Touch.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CBaseScene.h"
#include "progress/CUserManager.h"

namespace PaneSupport {

// The pointers are borrowed: the game status and the user manager keep the objects, so a pane must
// not use them after those owners have let go.
PaneRecords paneRecords() {
    PaneRecords records;
    if (CGameStatus* status = CEnv::getInstance()->getGameStatus()) {
        records.gameDetails = status->_gameDetails.get();
        records.dragStatus = status->_itemDragStatus.get();
    }
    if (CUserManager* users = CEnv::getInstance()->getUserManager()) {
        records.commonDb = &users->getCommonDb();
    }
    return records;
}

void standardOpen(CBaseScene& pane) {
    if (pane.isVisible()) {
        return;
    }
    pane.setTouchEnabled(true);
    pane.setKeyboardEnabled(true);
    pane.setVisible(true);
    pane.enableTouch(true);
}

void standardClose(CBaseScene& pane) {
    if (!pane.isVisible()) {
        return;
    }
    pane.setTouchEnabled(false);
    pane.setKeyboardEnabled(false);
    pane.setVisible(false);
    pane.enableTouch(false);
}

void setBlackShadow(engine::Label* label, const engine::Size& offset) {
    if (label != nullptr) {
        label->enableShadow(engine::Color4B(0, 0, 0, 255), offset);
    }
}

void showPressedLook(CBaseScene& pane, const std::string& name) {
    engine::Label* label = pane.getLabel(name);
    if (label == nullptr) {
        return;
    }
    label->disableEffect(engine::LabelEffect::SHADOW);
    // The shift is relative, so each press needs exactly one release: two presses in a row would
    // leave the label (4, -4) from its place.
    label->setPosition(label->getPosition() + kPressShift);
}

void showReleasedLook(CBaseScene& pane, const std::string& name) {
    engine::Label* label = pane.getLabel(name);
    if (label == nullptr) {
        return;
    }
    setBlackShadow(label, kPressShadowOffset);
    label->setPosition(label->getPosition() - kPressShift);
}

engine::Vec2 backgroundCorner(const CBaseScene& pane) {
    engine::Scale9Sprite* background = pane.getScale9Sprite("bg");
    if (background == nullptr) {
        return {0.0f, 0.0f};
    }
    return background->getBoundingBox().origin;
}

// Adds to the current position, so it fits one call per layout: with the corner at (30, 40) a node
// at (10, 5) goes to (40, 45), and a second call would take it to (70, 85).
void shiftByBackground(const CBaseScene& pane, engine::Node* node) {
    if (node != nullptr) {
        node->setPosition(node->getPosition() + backgroundCorner(pane));
    }
}

void shiftByBackground(const CBaseScene& pane, CAlmightyMenu* menu) {
    if (menu != nullptr) {
        menu->setPosition(menu->getPosition() + backgroundCorner(pane));
    }
}

bool filterTouchBegan(CBaseScene& pane, engine::Touch* touch, engine::Event* event,
                      const engine::Rect& area) {
    // followTouch runs before the area test, so a touch that begins outside area can still become
    // the followed one and reach the menus once it moves inside.
    if (!pane.followTouch(touch) || !area.containsPoint(touch->getLocation())) {
        return false;
    }
    // The qualified name skips the pane's own override; if that override calls this filter, a
    // plain virtual call would recurse without end.
    pane.CBaseScene::onTouchBegan(touch, event);
    return true;
}

void filterTouchMoved(CBaseScene& pane, engine::Touch* touch, engine::Event* event,
                      const engine::Rect& area) {
    if (pane.isTouchDispatchEnabled() && pane.isValidSingleTouchId(touch->getId()) &&
        area.containsPoint(touch->getLocation())) {
        pane.CBaseScene::onTouchMoved(touch, event);
    }
}

} // namespace PaneSupport
