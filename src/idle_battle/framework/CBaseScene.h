#pragma once

#include "engine/base/Vec2.h"
#include "engine/input/EventKeyboard.h"
#include "engine/scene/Layer.h"
#include "idle_battle/framework/CGestureChecker.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Event;
class EventListener;
class LayerColor;
class Label;
class Scale9Sprite;
class Scene;
class Sprite;
class SpriteFrame;
class Touch;
namespace ui {
class Layout;
class ScrollView;
} // namespace ui
} // namespace engine

class CAlmightyMenu;
class CCustomListView;
class CDragObject;
class CParticleObject;
class CProgressTimer;
class CsbPlayer;
class CSpriteAnimation;
class CTransparentObject;
class ImageResource;
class SoundResource;
struct LayoutRecords;

// The base of every screen and popup of the idle-battle screens. It keeps, by name, every element
// that its layout records produced (menus, drag objects, sprites, labels, list views and the rest),
// follows one touch at a time (or all of them in multi-touch mode) and hands each touch to its menus
// and drag objects, measures whether a tap slipped, feeds the swipe recogniser, and turns the back
// key into a press of the first conventional menu the screen has. Screens derive from it and react
// through the notification operations (menuPressBegan, procMenu, objectDragEnded, ...).
class CBaseScene : public engine::Layer, public CGestureChecker {
public:
    using SceneFactory = std::function<engine::Scene*()>;

    CBaseScene();
    ~CBaseScene() override;
    CBaseScene(const CBaseScene&) = delete;
    CBaseScene& operator=(const CBaseScene&) = delete;

    static CBaseScene* create();

    void onEnter() override;
    void onExit() override;
    // Runs the (empty) resource hooks; a screen's own set-up calls loadLayoutRecords first.
    bool init() override;

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event);
    virtual void onKeyReleased(engine::EventKeyboard::KeyCode key, engine::Event* event);

    // Notifications; each does nothing here.
    virtual void objectDragBegan(const std::string& name, const engine::Vec2& position);
    virtual void objectDragMoved(const std::string& name, const engine::Vec2& position);
    virtual void objectDragEnded(const std::string& name, const engine::Vec2& position);
    virtual void procDragAndDropedObject(const std::string& name, const engine::Vec2& position);
    virtual void menuPressBegan(CAlmightyMenu* menu, const std::string& name);
    virtual void menuPressEnded(CAlmightyMenu* menu, const std::string& name);
    virtual void procMenu(const std::string& name);
    // Empties the scene name and command of the popup result; screens that open popups read the
    // result first and then call this.
    virtual void procCallbackFromPopupScene();

    // Configuration, before the node enters the running scene.
    void useGestureChecker() { _useGestureChecker = true; }
    void useMultiTouch() { _useMultiTouch = true; }
    void needNotTouchListener() { _needNotTouchListener = true; }
    void enableTouch(bool enabled) { _touchEnabled = enabled; }
    bool isTouchDispatchEnabled() const { return _touchEnabled; }

    // Scene switching.
    static void setNextLoadingSceneName(const std::string& name);
    static const std::string& getNextLoadingSceneName();
    // Closes current, names the next scene and shows what factory makes, through transition number
    // transition (0-40) lasting seconds, or at once for any other number.
    static void replaceScene(CBaseScene* current, const std::string& name, const SceneFactory& factory,
                             int transition, float seconds);
    void willCloseScene();

    // Reads the record file of this scene (or of recordName) and builds it: sounds first, then the
    // containers, the elements and the labels; then the labels' texts and the layout animations.
    // A missing or malformed file, or a record that cannot be built, stops the game and answers false.
    bool loadLayoutRecords();
    bool loadLayoutRecords(const std::string& recordName);

    // The four record builders; each handles the entries in ascending key order.
    void precreateImageResources(std::multimap<std::string, ImageResource*>& records);
    void createAllImageResources(std::multimap<std::string, ImageResource*>& records);
    void postcreateImageResources(std::multimap<std::string, ImageResource*>& records);
    void createAllSoundResources(std::multimap<std::string, SoundResource*>& records);
    void toggle1to2(ImageResource* record);
    void toggle2to1(ImageResource* record);

    // Lookups: null (or empty text) for an unknown name, except the three containers, whose absence
    // stops the game.
    CAlmightyMenu* getMenu(const std::string& name) const;
    engine::Sprite* getSprite(const std::string& name) const;
    engine::Scale9Sprite* getScale9Sprite(const std::string& name) const;
    engine::SpriteFrame* getSpriteFrame(const std::string& name) const;
    engine::Label* getLabel(const std::string& name) const;
    engine::LayerColor* getLayer(const std::string& name) const;
    engine::ui::Layout* getLayout(const std::string& name) const;
    CsbPlayer* getCsbPlayer(const std::string& name) const;
    CSpriteAnimation* getSpriteAnimation(const std::string& name) const;
    CProgressTimer* getProgressTimer(const std::string& name) const;
    CDragObject* getDragObject(const std::string& name) const;
    CTransparentObject* getTransparentObject(const std::string& name) const;
    CParticleObject* getParticleObject(const std::string& name) const;
    CCustomListView* getListView(const std::string& name) const;
    engine::ui::ScrollView* getScrollView(const std::string& name) const;
    engine::Node* getBatchNode(const std::string& name) const;
    std::string getGameDetailInfo(const std::string& name) const;
    std::string getBgmPath(const std::string& key) const;
    std::string getSoundEffectPath(const std::string& key) const;
    std::string getPath(const std::string& name) const;

    int getMaxZOrder() const { return _maxZOrder; }
    const std::string& getSceneName() const { return _sceneName; }
    engine::Vec2 getPrevTouchPos() const { return _prevTouchPos; }
    bool isValidSingleTouchId(int id) const { return id == _touchId; }
    // Makes touch the followed one when none is; answers whether it is followed while the menus react.
    // For screens that decide themselves which touches reach the menus.
    bool followTouch(const engine::Touch* touch);
    static bool isTouchSlipped() { return _isTouchSlipped; }
    bool isPopupScene() const { return _isPopupScene; }
    // Expires when the scene is destroyed; popups and timers that may outlive it check it first.
    std::weak_ptr<void> getLifeToken() const { return _lifeToken; }

    // Files a menu the screen built itself under its name; an existing entry of that name stays.
    void attachMenu(CAlmightyMenu* menu);
    bool isAnyMenuPressed() const;
    void hideAllMenus();
    void showAllMenus();
    void lockAllMenus();
    void unlockAllMenus();
    // An empty except, or one that names no menu, locks or unlocks them all.
    void lockAllMenusForPopup(const std::string& except);
    void unlockAllMenusForPopup(const std::string& except);
    void lockAllDragObjectsForPopup(const std::string& except);
    void unlockAllDragObjectsForPopup(const std::string& except);
    // Locks the menu named like the player's root node for seconds.
    void lockCsbPlayerDuringPlayTime(CsbPlayer* player, float seconds);
    void unlockCsbPlayer(CsbPlayer* player);

    // Touches that a list view of this scene handled first.
    void onTouchBeganByListView(engine::Touch* touch);
    void onTouchMovedByListView(engine::Touch* touch);
    void onTouchEndedByListView(engine::Touch* touch);

    virtual void createAllResources() {}
    virtual void autoUnloadAudioFiles() {}
    virtual void preloadSoundResources() {}
    void initAnimationActions();
    // Deletes the scene's sprite animations, taking their sprites off their parents.
    void releaseSpriteAnimations();

    // The names the back key tries, in order.
    static const std::vector<std::string>& backKeyMenuNames();

protected:
    bool _isPopupScene = false;

private:
    // Where a record's element goes: a named child of the scene, a filed sprite or nine-patch, or a
    // batch node; null (after stopping the game) when it names what the scene lacks.
    engine::Node* resolveParent(ImageResource* record);
    bool runBuilder(std::multimap<std::string, ImageResource*>& records,
                    bool (CBaseScene::*build)(ImageResource*));
    bool precreateOne(ImageResource* record);
    bool createOne(ImageResource* record);
    bool postcreateOne(ImageResource* record);
    bool createToggle(ImageResource* record);
    bool applyLabelTexts(const LayoutRecords& records);
    bool createLayoutAnimations(const LayoutRecords& records);
    void dispatchBegan(const engine::Vec2& location, int id);
    void dispatchMoved(const engine::Vec2& location, int id);
    void dispatchEnded(const engine::Vec2& location, int id);
    void measureSlip(const engine::Vec2& location);

    static bool _isTouchSlipped;

    int _touchId = -1;
    bool _touchEnabled = true;
    engine::EventListener* _oneByOneTouchListener = nullptr;
    engine::EventListener* _allAtOnceTouchListener = nullptr;
    engine::EventListener* _keyboardListener = nullptr;
    std::map<std::string, CsbPlayer*> _csbPlayers;
    std::map<std::string, CSpriteAnimation*> _spriteAnimations;
    std::map<std::string, CAlmightyMenu*> _menus;
    std::map<std::string, engine::Sprite*> _sprites;
    std::map<std::string, engine::Scale9Sprite*> _scale9Sprites;
    std::map<std::string, engine::SpriteFrame*> _spriteFrames;
    std::map<std::string, CProgressTimer*> _progressTimers;
    std::map<std::string, CDragObject*> _dragObjects;
    std::map<std::string, CTransparentObject*> _transparentObjects;
    std::map<std::string, std::string> _gameDetailInfo;
    std::map<std::string, engine::LayerColor*> _layers;
    std::map<std::string, CParticleObject*> _particleObjects;
    std::map<std::string, engine::Label*> _labels;
    std::map<std::string, CCustomListView*> _listViews;
    std::map<std::string, engine::ui::Layout*> _layouts;
    std::map<std::string, std::string> _bgmPaths;
    std::map<std::string, std::string> _soundEffectPaths;
    std::map<std::string, std::string> _autoUnloadSoundEffectPaths;
    std::map<std::string, std::string> _paths;
    std::map<std::string, engine::Node*> _batchNodes;
    std::map<std::string, engine::ui::ScrollView*> _scrollViews;
    // The records read by loadLayoutRecords; toggles point into them, so they live with the scene.
    std::vector<std::unique_ptr<LayoutRecords>> _layoutRecords;
    std::shared_ptr<void> _lifeToken;
    bool _useGestureChecker = false;
    bool _needNotTouchListener = false;
    bool _useMultiTouch = false;
    std::string _sceneName;
    int _maxZOrder = 0;
    engine::Vec2 _prevTouchPos{0.0f, 0.0f};
    float _touchMoveDistance = 0.0f;
};
