#include "idle_battle/framework/CCustomListView.h"

#include "idle_battle/framework/CBaseScene.h"

CCustomListView::CCustomListView() {
    setPropagateTouchEvents(true);
}

CCustomListView::~CCustomListView() = default;

CCustomListView* CCustomListView::create() {
    auto* view = new CCustomListView();
    if (!view->init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool CCustomListView::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    bool taken = engine::ui::ListView::onTouchBegan(touch, event);
    // Only a touch that the list takes is the scene's through the list: one that begins outside it
    // must not reach the scene past the scene's own touch switch and touch area.
    if (taken && _parentScene != nullptr) {
        _parentScene->onTouchBeganByListView(touch);
    }
    return taken;
}

void CCustomListView::onTouchMoved(engine::Touch* touch, engine::Event* event) {
    engine::ui::ListView::onTouchMoved(touch, event);
    if (_parentScene != nullptr) {
        _parentScene->onTouchMovedByListView(touch);
    }
}

void CCustomListView::onTouchEnded(engine::Touch* touch, engine::Event* event) {
    engine::ui::ListView::onTouchEnded(touch, event);
    if (_parentScene != nullptr) {
        _parentScene->onTouchEndedByListView(touch);
    }
}

void CCustomListView::setItemToCenter(int index) {
    jumpToItem(index, engine::Vec2(0.5f, 0.5f), engine::Vec2(0.5f, 0.5f));
}

int CCustomListView::getItemCount() const {
    return static_cast<int>(getItems().size());
}

int CCustomListView::getCenterItemIndex() const {
    return static_cast<int>(engine::ui::ListView::getCenterItemIndex());
}
