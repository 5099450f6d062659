#pragma once

#include "idle_battle/framework/CBaseScene.h"

#include <functional>
#include <memory>
#include <string>

// A popup of the idle-battle screens: a scene that is added as a child of the screen that opens it.
// While open it can take its parent's input away (touch and keyboard off, every menu and drag object
// locked) and gives it back when it closes; on request it reports "close" through the popup result of
// the game status and calls the parent back. If the parent goes first, the popup forgets it and
// calls nothing.
class CBasePopupScene : public CBaseScene {
public:
    using PopupFactory = std::function<CBasePopupScene*()>;

    CBasePopupScene();
    ~CBasePopupScene() override;

    static CBasePopupScene* create();

    bool init() override;
    // Calls the parent back; derived popups pass on every name they do not handle.
    void procMenu(const std::string& name) override;
    // Runs 0.034 seconds after the popup was shown; does nothing here.
    virtual void onEnterShowFuncIsCalled() {}

    // Names the next scene, makes the popup with factory and shows it over parent. A zOrder of -1
    // puts it two above the parent's highest record.
    static CBasePopupScene* showPopupScene(CBaseScene* parent, const std::string& name,
                                           const PopupFactory& factory, int zOrder, bool keepParentTouch);
    // The same with the scene name "<name>_<suffix>".
    static CBasePopupScene* showPopupScene(CBaseScene* parent, const std::string& name,
                                           const std::string& suffix, const PopupFactory& factory, int zOrder,
                                           bool keepParentTouch);

    void show(CBaseScene* parent, bool keepParentTouch, int zOrder);
    void showIsCalled();
    // Locks the popup and closes it after seconds; with notifyParent the parent hears "close".
    void hide(bool notifyParent, float seconds);
    void closePopup(float elapsed);

    // Null once the parent is gone.
    CBaseScene* getParentScene() const;
    bool isKeepParentTouch() const { return _keepParentTouch; }

private:
    void takeParentInput(CBaseScene* parent);

    CBaseScene* _parentScene = nullptr;
    std::weak_ptr<void> _parentAlive;
    bool _keepParentTouch = false;
    bool _notifyParentOnClose = false;
};
