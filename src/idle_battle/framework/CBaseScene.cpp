/*
 * Runs an idle-battle screen: it builds the screen's objects in init(), passes touches and the
 * back key to them, finds them by name and swaps the running scene. onEnter() registers listeners
 * whose touch handlers end in dispatchBegan(), dispatchMoved() and dispatchEnded(), and onExit()
 * removes them. Single-touch mode follows one finger through _touchId, where -1 means none;
 * multi-touch mode passes fingers on with their own ids. A new scene gets its name from one
 * program-wide string, which must be set before the scene is constructed. The life token lets a
 * popup notice that its parent has gone.
 */
#include "idle_battle/framework/CBaseScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/transitions/TransitionScene.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CDragObject.h"
#include "idle_battle/framework/CLayoutRecordFile.h"
#include "idle_battle/framework/CParticleObject.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/framework/CTransparentObject.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/model/PopupSceneResult.h"
#include "ui/CSpriteAnimation.h"
#include "ui/CsbPlayer.h"

namespace {

// The name the next constructed scene or popup takes.
std::string& nextSceneName() {
    // A local static is built on first use, so the string is ready even if a scene is made early
    // in the program's start.
    static std::string _nextSceneName;
    return _nextSceneName;
}

// A tap whose finger travelled further than this in total has slipped.
constexpr float SLIP_DISTANCE = 50.0f;

// Uses find() rather than operator[], which would insert an empty entry for an unknown name and
// could not be called on a const map.
template <typename Map> typename Map::mapped_type findOrNull(const Map& map, const std::string& name) {
    auto found = map.find(name);
    return found == map.end() ? nullptr : found->second;
}

std::string findOrEmpty(const std::map<std::string, std::string>& map, const std::string& key) {
    auto found = map.find(key);
    return found == map.end() ? std::string() : found->second;
}

} // namespace

// One flag shared by all scenes. measureSlip() writes it when a followed finger lifts, so it
// describes the latest such tap; multi-touch handlers leave it alone.
bool CBaseScene::_isTouchSlipped = false;

// The token's value means nothing; only whether it still exists counts. The name is copied, so
// naming the next scene later does not rename this one. It is not cleared either, so a scene made
// without a new name takes the previous one.
CBaseScene::CBaseScene() : _lifeToken(std::make_shared<char>(0)), _sceneName(nextSceneName()) {
    // A scene listens from the start; a popup over it or a pane being closed switches this off.
    setTouchEnabled(true);
}

CBaseScene::~CBaseScene() {
    // The token goes first, so a popup that asks for its parent during the rest of this clean-up
    // gets null instead of a half-destroyed scene.
    _lifeToken.reset();
    for (auto& [name, frame] : _spriteFrames) {
        frame->release();
    }
    for (auto& [name, player] : _csbPlayers) {
        player->release();
    }
    // The animations take their sprites off their parents, so they have to go here, before the
    // base class destructor lets go of the child nodes. After closePopup() the map is already
    // empty and nothing is deleted twice.
    releaseSpriteAnimations();
    for (auto& [name, menu] : _menus) {
        delete menu;
    }
    for (auto& [name, gauge] : _progressTimers) {
        delete gauge;
    }
    for (auto& [name, dragObject] : _dragObjects) {
        delete dragObject;
    }
    for (auto& [name, placeholder] : _transparentObjects) {
        delete placeholder;
    }
    for (auto& [name, particle] : _particleObjects) {
        delete particle;
    }
}

CBaseScene* CBaseScene::create() {
    auto* scene = new CBaseScene();
    if (!scene->init()) {
        // A plain delete is right only because autorelease() has not been called yet; after it the
        // pool would release the scene a second time.
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool CBaseScene::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    // The resources come first, because initAnimationActions() only starts the animations that are
    // in the map by then.
    createAllResources();
    preloadSoundResources();
    initAnimationActions();
    return true;
}

void CBaseScene::releaseSpriteAnimations() {
    for (auto& [name, animation] : _spriteAnimations) {
        delete animation;
    }
    // Clearing matters because a popup calls this in closePopup() and the destructor calls it
    // again; leftover pointers would be deleted twice.
    _spriteAnimations.clear();
}

void CBaseScene::onEnter() {
    engine::Layer::onEnter();
    // Swipes are fed from the handlers that follow a single finger; the multi-touch handlers pass
    // nothing to the gesture checker, so the two modes cannot be combined.
    if (_useGestureChecker && _useMultiTouch) {
        GameStop::Stop("scene \"" + _sceneName + "\" asks for swipes and multi-touch at once");
        return;
    }
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    if (!_needNotTouchListener) {
        if (_useMultiTouch) {
            auto* listener = engine::EventListenerTouchAllAtOnce::create();
            // The layer's touch switch decides whether the listener hears anything.
            listener->onTouchesBegan = [this](const auto& touches, auto* event) {
                if (isTouchEnabled()) {
                    onTouchesBegan(touches, event);
                }
            };
            listener->onTouchesMoved = [this](const auto& touches, auto* event) {
                if (isTouchEnabled()) {
                    onTouchesMoved(touches, event);
                }
            };
            // A finger that lifts while the switch is off still lets go of what it pressed.
            listener->onTouchesEnded = [this](const auto& touches, auto* event) {
                onTouchesEnded(touches, event);
            };
            dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
            // The pointer is kept so that onExit() can remove exactly this listener.
            _allAtOnceTouchListener = listener;
        } else {
            auto* listener = engine::EventListenerTouchOneByOne::create();
            // onTouchBegan() claims each touch it is offered. With swallowing on, listeners below
            // this one, such as those of a parent that keeps its touch while a popup is open,
            // would hear nothing.
            listener->setSwallowTouches(false);
            // A touch that began while the switch was off is not claimed, so its moves and end never
            // come here; one that began while it was on is followed to its end, so that a menu it
            // pressed lets go once a popup has locked it.
            listener->onTouchBegan = [this](auto* touch, auto* event) {
                return isTouchEnabled() && onTouchBegan(touch, event);
            };
            listener->onTouchMoved = [this](auto* touch, auto* event) { onTouchMoved(touch, event); };
            listener->onTouchEnded = [this](auto* touch, auto* event) { onTouchEnded(touch, event); };
            listener->onTouchCancelled = [this](auto* touch, auto* event) { onTouchCancelled(touch, event); };
            dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
            _oneByOneTouchListener = listener;
        }
    }
    // The key listener stays registered; the layer's keyboard switch decides whether a key counts.
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyReleased = [this](engine::EventKeyboard::KeyCode key, engine::Event* event) {
        if (isKeyboardEnabled()) {
            onKeyReleased(key, event);
        }
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    _keyboardListener = keys;
    if (_useGestureChecker) {
        setDeligate(this);
    }
}

void CBaseScene::onExit() {
    // Undoes the last step of onEnter(), and does no harm if the gesture checker was never set.
    setDeligate(nullptr);
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    // Walks the addresses of the three members so that each can be set to null after removal. A
    // listener that was never made is skipped, and a later onEnter() starts from empty pointers.
    // The listeners' callbacks capture this scene, so they must not stay registered without it.
    for (engine::EventListener** listener :
         {&_oneByOneTouchListener, &_allAtOnceTouchListener, &_keyboardListener}) {
        if (*listener != nullptr) {
            dispatcher->removeEventListener(*listener);
            *listener = nullptr;
        }
    }
    engine::Layer::onExit();
}

// --- single touch -------------------------------------------------------------------------------

void CBaseScene::dispatchBegan(const engine::Vec2& location, int id) {
    // Every menu gets the touch and tests for itself whether it was hit, so overlapping menus can
    // both react.
    for (auto& [name, menu] : _menus) {
        menu->procTouchBegan(location, id);
    }
    for (auto& [name, dragObject] : _dragObjects) {
        dragObject->procTouchBegan(location, id);
    }
}

void CBaseScene::dispatchMoved(const engine::Vec2& location, int id) {
    // A menu treats every move as a fresh press test.
    for (auto& [name, menu] : _menus) {
        menu->procTouchBegan(location, id);
    }
    for (auto& [name, dragObject] : _dragObjects) {
        dragObject->procTouchMoved(location, id);
    }
}

void CBaseScene::dispatchEnded(const engine::Vec2& location, int id) {
    // Every menu hears the end, wherever the finger lifts, and decides from the point and the id.
    // A click can call back into the scene from inside this loop, so a handler must not erase the
    // menu being visited from the map.
    for (auto& [name, menu] : _menus) {
        menu->procTouchEnded(location, id);
    }
    for (auto& [name, dragObject] : _dragObjects) {
        dragObject->procTouchEnded(location, id);
    }
}

void CBaseScene::measureSlip(const engine::Vec2& location) {
    // Adds the last stretch to the path summed by the moves. Moves of 30 and 15 and a lift 10
    // further on give 55, which is a slip; exactly 50 is not. The path counts, not the distance
    // from the start: 30 out and 30 back is 60 and has slipped too.
    _isTouchSlipped = _prevTouchPos.distance(location) + _touchMoveDistance > SLIP_DISTANCE;
    _touchMoveDistance = 0.0f;
}

bool CBaseScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
    // A second finger is claimed as well but goes no further: its moves and its end are dropped by
    // the id checks in the other handlers.
    if (!followTouch(touch)) {
        return true;
    }
    engine::Vec2 location = touch->getLocation();
    _prevTouchPos = location;
    dispatchBegan(location, _touchId);
    if (_useGestureChecker) {
        addTouchEventBegan(location);
    }
    return true;
}

bool CBaseScene::followTouch(const engine::Touch* touch) {
    // The first finger down takes the free slot. If finger 0 is being followed and finger 1 comes
    // down, _touchId stays 0 and the result for finger 1 is false.
    if (_touchId == -1) {
        _touchId = touch->getId();
    }
    return _touchEnabled && touch->getId() == _touchId;
}

void CBaseScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
    if (!_touchEnabled || touch->getId() != _touchId) {
        return;
    }
    engine::Vec2 location = touch->getLocation();
    // The step is added before _prevTouchPos is overwritten; in the other order each step would
    // measure zero.
    _touchMoveDistance += _prevTouchPos.distance(location);
    _prevTouchPos = location;
    dispatchMoved(location, _touchId);
    if (_useGestureChecker) {
        addTouchEventMoved(location);
    }
}

void CBaseScene::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!_touchEnabled || touch->getId() != _touchId) {
        return;
    }
    engine::Vec2 location = touch->getLocation();
    // Measured before the dispatch, so that handlers of this tap's click find the flag for this
    // tap and not for the one before.
    measureSlip(location);
    dispatchEnded(location, _touchId);
    if (_useGestureChecker) {
        addTouchEventEnded(location);
    }
    // Freed last, because the calls above still need the id. From here the next finger to come
    // down is followed.
    _touchId = -1;
}

void CBaseScene::onTouchCancelled(engine::Touch* touch, engine::Event*) {
    // The cancelling of a finger that is not followed must not free the slot of the one that is.
    if (touch->getId() == _touchId) {
        _touchId = -1;
    }
}

// --- multi-touch --------------------------------------------------------------------------------

void CBaseScene::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (!_touchEnabled) {
        return;
    }
    // Each finger goes out under its own id. _touchId is not used in this mode and no slip is
    // measured.
    for (engine::Touch* touch : touches) {
        dispatchBegan(touch->getLocation(), touch->getId());
    }
}

void CBaseScene::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (!_touchEnabled) {
        return;
    }
    for (engine::Touch* touch : touches) {
        dispatchMoved(touch->getLocation(), touch->getId());
    }
}

void CBaseScene::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (!_touchEnabled) {
        return;
    }
    for (engine::Touch* touch : touches) {
        dispatchEnded(touch->getLocation(), touch->getId());
    }
}

// --- touches a list view handled first ----------------------------------------------------------

void CBaseScene::onTouchBeganByListView(engine::Touch* touch) {
    // The list view handlers share _touchId, the slip sum and the dispatch with the single-touch
    // handlers. They can follow one finger only, hence the stop in multi-touch mode.
    if (_useMultiTouch) {
        GameStop::Stop("scene \"" + _sceneName + "\": a list view forwarded a touch in multi-touch mode");
        return;
    }
    if (_touchId == -1) {
        _touchId = touch->getId();
    }
    if (touch->getId() != _touchId) {
        return;
    }
    engine::Vec2 location = touch->getLocation();
    _prevTouchPos = location;
    dispatchBegan(location, _touchId);
    // Unlike in onTouchBegan(), the gesture checker is fed here without asking _useGestureChecker.
    addTouchEventBegan(location);
}

void CBaseScene::onTouchMovedByListView(engine::Touch* touch) {
    if (_useMultiTouch) {
        GameStop::Stop("scene \"" + _sceneName + "\": a list view forwarded a touch in multi-touch mode");
        return;
    }
    if (touch->getId() != _touchId) {
        return;
    }
    engine::Vec2 location = touch->getLocation();
    _touchMoveDistance += _prevTouchPos.distance(location);
    _prevTouchPos = location;
    dispatchMoved(location, _touchId);
    addTouchEventMoved(location);
}

void CBaseScene::onTouchEndedByListView(engine::Touch* touch) {
    if (_useMultiTouch) {
        GameStop::Stop("scene \"" + _sceneName + "\": a list view forwarded a touch in multi-touch mode");
        return;
    }
    if (touch->getId() != _touchId) {
        return;
    }
    engine::Vec2 location = touch->getLocation();
    // As in onTouchEnded(), the slip must be known before menus and drag objects hear the end.
    measureSlip(location);
    dispatchEnded(location, _touchId);
    addTouchEventEnded(location);
}

// --- back key -----------------------------------------------------------------------------------

const std::vector<std::string>& CBaseScene::backKeyMenuNames() {
    // The order is the priority: onKeyReleased() takes the first of these names that the scene has
    // a menu for.
    static const std::vector<std::string> names = {"pause", "pause_1", "pause_2", "close", "menu",
                                                   "prev",  "no",      "cancel",  "ok",    "home"};
    return names;
}

void CBaseScene::onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event*) {
    if (key != engine::EventKeyboard::KeyCode::KEY_BACK) {
        return;
    }
    for (const std::string& name : backKeyMenuNames()) {
        CAlmightyMenu* menu = getMenu(name);
        if (menu == nullptr) {
            continue;
        }
        if (!menu->isLocked() && menu->getState() != MENU_DISABLED && menu->isVisible()) {
            // Goes straight to the click, with its sound, so no touch position or hit test is
            // involved.
            menu->procMenu(true);
        }
        // The first menu found ends the search even if it could not be clicked. With a locked
        // "pause" and a free "close", the back key does nothing.
        return;
    }
}

// --- notifications ------------------------------------------------------------------------------

void CBaseScene::objectDragBegan(const std::string&, const engine::Vec2&) {}
void CBaseScene::objectDragMoved(const std::string&, const engine::Vec2&) {}
void CBaseScene::objectDragEnded(const std::string&, const engine::Vec2&) {}
void CBaseScene::procDragAndDropedObject(const std::string&, const engine::Vec2&) {}
void CBaseScene::menuPressBegan(CAlmightyMenu*, const std::string&) {}
void CBaseScene::menuPressEnded(CAlmightyMenu*, const std::string&) {}
// A click that a plain scene does not handle ends here without effect; CBasePopupScene overrides
// this to call its parent back.
void CBaseScene::procMenu(const std::string&) {}

void CBaseScene::procCallbackFromPopupScene() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    if (status == nullptr || !status->_popupSceneResult) {
        return;
    }
    // Empties the result so that a later callback does not read an old "close". The result object
    // itself stays. An override that needs the scene name or command must read them before calling
    // this.
    status->_popupSceneResult->sceneName.clear();
    status->_popupSceneResult->command.clear();
}

// --- scene switching ----------------------------------------------------------------------------

void CBaseScene::setNextLoadingSceneName(const std::string& name) {
    nextSceneName() = name;
}

// Returns the shared string itself, so a caller that keeps the reference sees the name change with
// the next setNextLoadingSceneName().
const std::string& CBaseScene::getNextLoadingSceneName() {
    return nextSceneName();
}

void CBaseScene::replaceScene(CBaseScene* current, const std::string& name, const SceneFactory& factory,
                              int transition, float seconds) {
    // current may be null, and then there is nothing to lock. Otherwise its menus and drag objects
    // are locked before the next scene is built, so that they take no more input during the
    // change.
    if (current != nullptr) {
        current->willCloseScene();
    }
    // Has to be set before factory() runs, since the new scene copies the name in its constructor.
    nextSceneName() = name;
    engine::Scene* next = factory ? factory() : nullptr;
    if (next == nullptr) {
        GameStop::Stop("scene \"" + name + "\" could not be made");
        return;
    }
    engine::Scene* shown = next;
    // The cast covers both ends with one test: -1 becomes a huge unsigned number and fails just as
    // 41 does, while 0 to 40 pass. Outside that range the scene changes without a transition.
    if (static_cast<unsigned>(transition) <= 40u) {
        // If no transition comes back, shown still points to the plain scene and the change goes
        // ahead.
        if (engine::Scene* wrapped = __SceneTool::createTransition(transition, seconds, next)) {
            shown = wrapped;
        }
    }
    engine::Director::getInstance()->replaceScene(shown);
}

void CBaseScene::willCloseScene() {
    // Uses the popup lock, which is enough for isLocked() to be true and leaves the menus' own
    // locks as they were. Both replaceScene() and a popup's hide() come through here.
    lockAllMenusForPopup("");
    lockAllDragObjectsForPopup("");
}

// --- lookups ------------------------------------------------------------------------------------

CAlmightyMenu* CBaseScene::getMenu(const std::string& name) const {
    // Like most lookups here, this answers an unknown name with null and no complaint.
    // onKeyReleased() relies on that when it tries its names in turn, and other callers have to
    // check.
    return findOrNull(_menus, name);
}
engine::Sprite* CBaseScene::getSprite(const std::string& name) const {
    return findOrNull(_sprites, name);
}
engine::Scale9Sprite* CBaseScene::getScale9Sprite(const std::string& name) const {
    return findOrNull(_scale9Sprites, name);
}
engine::SpriteFrame* CBaseScene::getSpriteFrame(const std::string& name) const {
    return findOrNull(_spriteFrames, name);
}
engine::Label* CBaseScene::getLabel(const std::string& name) const {
    return findOrNull(_labels, name);
}
engine::LayerColor* CBaseScene::getLayer(const std::string& name) const {
    return findOrNull(_layers, name);
}
engine::ui::Layout* CBaseScene::getLayout(const std::string& name) const {
    return findOrNull(_layouts, name);
}
CsbPlayer* CBaseScene::getCsbPlayer(const std::string& name) const {
    return findOrNull(_csbPlayers, name);
}
CSpriteAnimation* CBaseScene::getSpriteAnimation(const std::string& name) const {
    return findOrNull(_spriteAnimations, name);
}
CProgressTimer* CBaseScene::getProgressTimer(const std::string& name) const {
    return findOrNull(_progressTimers, name);
}
CDragObject* CBaseScene::getDragObject(const std::string& name) const {
    return findOrNull(_dragObjects, name);
}
CTransparentObject* CBaseScene::getTransparentObject(const std::string& name) const {
    return findOrNull(_transparentObjects, name);
}
CParticleObject* CBaseScene::getParticleObject(const std::string& name) const {
    return findOrNull(_particleObjects, name);
}

CCustomListView* CBaseScene::getListView(const std::string& name) const {
    CCustomListView* view = findOrNull(_listViews, name);
    // A missing list view, scroll view or sprite batch stops the game instead of passing quietly.
    // Null is still returned after the stop, so the caller must not assume a valid pointer.
    if (view == nullptr) {
        GameStop::Stop("scene \"" + _sceneName + "\" has no list view \"" + name + "\"");
    }
    return view;
}

engine::ui::ScrollView* CBaseScene::getScrollView(const std::string& name) const {
    engine::ui::ScrollView* view = findOrNull(_scrollViews, name);
    if (view == nullptr) {
        GameStop::Stop("scene \"" + _sceneName + "\" has no scroll view \"" + name + "\"");
    }
    return view;
}

engine::Node* CBaseScene::getBatchNode(const std::string& name) const {
    engine::Node* node = findOrNull(_batchNodes, name);
    if (node == nullptr) {
        GameStop::Stop("scene \"" + _sceneName + "\" has no sprite batch \"" + name + "\"");
    }
    return node;
}

std::string CBaseScene::getGameDetailInfo(const std::string& name) const {
    // An unknown key gives an empty string, which the caller cannot tell from an entry that is
    // stored empty.
    return findOrEmpty(_gameDetailInfo, name);
}
std::string CBaseScene::getBgmPath(const std::string& key) const {
    return findOrEmpty(_bgmPaths, key);
}
std::string CBaseScene::getSoundEffectPath(const std::string& key) const {
    return findOrEmpty(_soundEffectPaths, key);
}
std::string CBaseScene::getPath(const std::string& name) const {
    return findOrEmpty(_paths, name);
}

// --- menus and drag objects ---------------------------------------------------------------------

void CBaseScene::attachMenu(CAlmightyMenu* menu) {
    if (menu != nullptr) {
        // emplace() does not replace: if the name is taken, the first menu stays and the new one
        // is not stored. The scene then neither feeds it touches nor deletes it, so names must be
        // unique within a scene.
        _menus.emplace(menu->getTag(), menu);
    }
}

bool CBaseScene::isAnyMenuPressed() const {
    for (const auto& [name, menu] : _menus) {
        if (menu->getState() == MENU_PRESSED) {
            return true;
        }
    }
    return false;
}

void CBaseScene::hideAllMenus() {
    for (auto& [name, menu] : _menus) {
        menu->setVisible(false);
    }
}

void CBaseScene::showAllMenus() {
    for (auto& [name, menu] : _menus) {
        // Shows every menu, including one that was hidden on its own before hideAllMenus().
        menu->setVisible(true);
    }
}

void CBaseScene::lockAllMenus() {
    for (auto& [name, menu] : _menus) {
        // Sets the screen's own lock. It is a flag and not a count, so one unlock() undoes any
        // number of calls.
        menu->lock();
    }
}

void CBaseScene::unlockAllMenus() {
    for (auto& [name, menu] : _menus) {
        menu->unlock();
    }
}

void CBaseScene::lockAllMenusForPopup(const std::string& except) {
    for (auto& [name, menu] : _menus) {
        // An empty name excepts nothing. With "close", every menu but "close" is locked.
        if (except.empty() || name != except) {
            menu->lockForPopup();
        }
    }
}

void CBaseScene::unlockAllMenusForPopup(const std::string& except) {
    for (auto& [name, menu] : _menus) {
        if (except.empty() || name != except) {
            // Clears the popup lock only. A menu locked by both lock() and lockForPopup() stays
            // locked until unlock() is called too.
            menu->unlockForPopup();
        }
    }
}

void CBaseScene::lockAllDragObjectsForPopup(const std::string& except) {
    for (auto& [name, dragObject] : _dragObjects) {
        // The same exception rule as for menus, so one pair of calls with the same name covers
        // both kinds of object.
        if (except.empty() || name != except) {
            dragObject->lockForPopup();
        }
    }
}

void CBaseScene::unlockAllDragObjectsForPopup(const std::string& except) {
    for (auto& [name, dragObject] : _dragObjects) {
        if (except.empty() || name != except) {
            dragObject->unlockForPopup();
        }
    }
}

void CBaseScene::lockCsbPlayerDuringPlayTime(CsbPlayer* player, float seconds) {
    if (player == nullptr || player->getNode() == nullptr) {
        return;
    }
    // The menu is the one that has the same name as the player's node. If there is none, nothing
    // is locked, but the delayed call below still runs.
    if (CAlmightyMenu* menu = getMenu(player->getNode()->getName())) {
        menu->lock();
    }
    // The call keeps the player alive until it has run, so it never reads a freed node.
    engine::RefPtr<CsbPlayer> kept(player);
    runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds),
                                 engine::CallFunc::create([this, kept] { unlockCsbPlayer(kept.get()); })));
}

void CBaseScene::unlockCsbPlayer(CsbPlayer* player) {
    if (player == nullptr || player->getNode() == nullptr) {
        return;
    }
    // The menu is looked up again by name instead of being carried through the delay, so no menu
    // pointer is kept while the time runs.
    if (CAlmightyMenu* menu = getMenu(player->getNode()->getName())) {
        menu->unlock();
    }
}

void CBaseScene::initAnimationActions() {
    for (auto& [name, animation] : _spriteAnimations) {
        // Called at the end of init(); an animation added to the map later has to be started by
        // whoever adds it.
        animation->initialPlay();
    }
}
