#pragma once

#include "engine/widgets/ListView.h"

class CBaseScene;

// The list view of the idle-battle screens: the engine's list view that also hands every touch it
// takes to its scene, so the scene's menus, drag objects and swipes keep working over a scrolling
// list. Without a scene it is a plain list view.
class CCustomListView : public engine::ui::ListView {
public:
    static CCustomListView* create();
    ~CCustomListView() override;

    void setParentScene(CBaseScene* scene) { _parentScene = scene; }
    CBaseScene* getParentScene() const { return _parentScene; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Shows item index in the middle of the view at once.
    void setItemToCenter(int index);
    int getItemCount() const;
    int getCenterItemIndex() const;

protected:
    CCustomListView();

private:
    CBaseScene* _parentScene = nullptr;
};
