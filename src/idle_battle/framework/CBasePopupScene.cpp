/*
 * Opens a popup over a screen, takes the screen's input unless told to leave it, and hands it back
 * on closing. showPopupScene() sets the name, runs the factory and calls show(), which attaches
 * the popup and starts a short delay before showIsCalled(). Closing starts in hide(), which
 * schedules closePopup() for the callback, the return of input and the clean-up. The parent is
 * kept as a plain pointer with a weak token beside it, so it has to be fetched again through
 * getParentScene() after a step that may have removed it.
 */
#include "idle_battle/framework/CBasePopupScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "idle_battle/model/PopupSceneResult.h"

namespace {

// The pause between showing a popup and its delayed half.
constexpr float SHOW_DELAY = 0.034f;

const char* const CLOSE_KEY = "close_popup";

} // namespace

CBasePopupScene::CBasePopupScene() {
    _isPopupScene = true;
}

CBasePopupScene::~CBasePopupScene() = default;

CBasePopupScene* CBasePopupScene::create() {
    auto* popup = new CBasePopupScene();
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

bool CBasePopupScene::init() {
    return CBaseScene::init();
}

CBaseScene* CBasePopupScene::getParentScene() const {
    // A weak_ptr that was never set counts as expired, so the result is also null before show()
    // and after closePopup().
    return _parentAlive.expired() ? nullptr : _parentScene;
}

void CBasePopupScene::procMenu(const std::string&) {
    if (CBaseScene* parent = getParentScene()) {
        parent->procCallbackFromPopupScene();
    }
}

CBasePopupScene* CBasePopupScene::showPopupScene(CBaseScene* parent, const std::string& name,
                                                 const PopupFactory& factory, int zOrder,
                                                 bool keepParentTouch) {
    // This must come before factory(), because the CBaseScene constructor copies the name while
    // the popup is being made.
    setNextLoadingSceneName(name);
    CBasePopupScene* popup = factory ? factory() : nullptr;
    if (popup == nullptr) {
        GameStop::Stop("popup \"" + name + "\" could not be made");
        return nullptr;
    }
    popup->show(parent, keepParentTouch, zOrder);
    return popup;
}

CBasePopupScene* CBasePopupScene::showPopupScene(CBaseScene* parent, const std::string& name,
                                                 const std::string& suffix, const PopupFactory& factory,
                                                 int zOrder, bool keepParentTouch) {
    return showPopupScene(parent, name + "_" + suffix, factory, zOrder, keepParentTouch);
}

void CBasePopupScene::takeParentInput(CBaseScene* parent) {
    parent->setTouchEnabled(false);
    parent->setKeyboardEnabled(false);
    // The empty name excepts no menu. The popup lock is a separate flag from lock(), so a menu the
    // screen locked itself stays locked after the popup closes.
    parent->lockAllMenusForPopup("");
    parent->lockAllDragObjectsForPopup("");
}

void CBasePopupScene::show(CBaseScene* parent, bool keepParentTouch, int zOrder) {
    if (parent == nullptr) {
        GameStop::Stop("popup \"" + getSceneName() + "\" shown without a parent");
        return;
    }
    _parentScene = parent;
    _parentAlive = parent->getLifeToken();
    // -1 asks for a place above the parent's records: with a highest record of 10 the popup goes
    // to 12.
    if (zOrder == -1) {
        zOrder = parent->getMaxZOrder() + 2;
    }
    parent->addChild(this, zOrder);
    _keepParentTouch = keepParentTouch;
    if (!_keepParentTouch) {
        takeParentInput(parent);
    }
    runAction(engine::Sequence::create(engine::DelayTime::create(SHOW_DELAY),
                                       engine::CallFunc::create([this] { showIsCalled(); })));
}

void CBasePopupScene::showIsCalled() {
    // The parent may have unlocked itself since the popup was shown.
    CBaseScene* parent = getParentScene();
    // One such case: the callback of a closing popup opens this one over the same parent, then the
    // closing popup gives the input back. Taking it again here keeps the parent locked.
    if (!_keepParentTouch && parent != nullptr) {
        takeParentInput(parent);
    }
    onEnterShowFuncIsCalled();
}

void CBasePopupScene::hide(bool notifyParent, float seconds) {
    _notifyParentOnClose = notifyParent;
    willCloseScene();
    setTouchEnabled(false);
    setKeyboardEnabled(false);
    scheduleOnce([this](float elapsed) { closePopup(elapsed); }, seconds, CLOSE_KEY);
}

void CBasePopupScene::closePopup(float) {
    if (CBaseScene* parent = getParentScene()) {
        if (_notifyParentOnClose) {
            CGameStatus* status = CEnv::getInstance()->getGameStatus();
            if (status != nullptr && status->_popupSceneResult) {
                // The result is filled in before the callback, since the parent reads it there and
                // the base callback clears it. Without a result object the parent is still called.
                status->_popupSceneResult->sceneName = getSceneName();
                status->_popupSceneResult->command = "close";
            }
            parent->procCallbackFromPopupScene();
        }
        // The callback may have closed the parent's screen; give the input back only if it is still there.
        if (!_keepParentTouch && getParentScene() != nullptr) {
            parent->setTouchEnabled(true);
            parent->setKeyboardEnabled(true);
            parent->unlockAllMenusForPopup("");
            parent->unlockAllDragObjectsForPopup("");
        }
    }
    // Keep this popup alive until the end of its own clean-up.
    engine::RefPtr<CBasePopupScene> self(this);
    // Sprite animations take their sprite off its parent when they go; let them go while that parent
    // is still there.
    releaseSpriteAnimations();
    removeAllChildrenWithCleanup(true);
    removeFromParent();
    _parentScene = nullptr;
    _parentAlive.reset();
}
