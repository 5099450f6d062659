/*
 * Runs one stage from the loaded map to the result popup. SetupLayoutScene chooses the stage row
 * and the rule and builds the controls; OnEnter then loads the map, turns its records into units
 * and places the player. After a short lead-in, update drives the clock, the player, collisions
 * and the camera, while touches, keys and scene messages feed the same player unit. The shared
 * game status gates all this: _playState is 0 during preparation, 1 in play, 3 after a defeat and
 * 4 after a clear, and _isPaused halts update altogether. The end of a stage is a chain of delayed
 * calls that closes with a popup.
 */
#include "stage/LayerInGame.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/CSoundManager.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/ResourceManager.h"
#include "engine/actions/Blink.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/Touch.h"
#include "engine/layout/CsbLoader.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/actiongame/NotifyTutorialMessage.h"
#include "framework/math/float4.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "progress/InGameInfo.h"
#include "progress/TutorialManager.h"
#include "progress/UserInfoManager.h"
#include "stage/CButtonObstacle.h"
#include "stage/CCharacterManager.h"
#include "stage/CClearPoint.h"
#include "stage/CFixedEnemy.h"
#include "stage/CFixedPortal.h"
#include "stage/CItem.h"
#include "stage/CJumpingPoint.h"
#include "stage/CMovingEnemy.h"
#include "stage/CPlayerUnit.h"
#include "stage/CStartPoint.h"
#include "stage/CTilemapInfo.h"
#include "stage/CUpgradeManager.h"
#include "stage/CWeaponedEnemy.h"
#include "stage/EnemyKit.h"
#include "stage/GameRuleAdventureNormal.h"
#include "stage/GameRuleAdventureTutorial.h"
#include "stage/InGameManager.h"
#include "stage/InGameMinimap.h"
#include "stage/InGameObjectInfo.h"
#include "stage/JoystickController.h"
#include "stage/LaserEnemy.h"
#include "stage/NeutralObject.h"
#include "stage/PlayerKit.h"
#include "stage/SpellControl.h"
#include "stage/SpellManager.h"
#include "stage/StageAssert.h"
#include "stage/StatusBar.h"
#include "stage/UiCommonInGameMessage.h"
#include "stage/VisualTouch.h"
#include "ui/CSpriteAnimation.h"
#include "ui/CsbPlayer.h"
#include "ui/LayerCheatAnywhere.h"
#include "ui/LayerDebugView.h"
#include "ui/LayerManager.h"
#include "ui/UiUtil.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace {

const char* const kTriggerKeyCheckPoint = "check_point";
const char* const kTriggerKeyTutorialRegion = "tuto_region_";

constexpr int kPlayerKitZOrder = 6;
constexpr int kStageLayoutZOrder = 0;
// The same length as the player's blink below, so play begins as the blinking ends.
constexpr float kStartDelay = 2.0f;
constexpr float kBlinkDuration = 2.0f;
constexpr int kBlinkCount = 12;
// A map at most this much taller than the window does not scroll vertically.
constexpr float kVerticalScrollSlack = 64.0f;
constexpr float kDeathEffectShare = 0.333f;
constexpr float kDefeatPopupDelay = 1.5f;
constexpr float kClearEffectDelay = 0.5f;
constexpr float kClearPopupDelay = 1.2f;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr int kAnyTutorial = -1;

using Key = engine::EventKeyboard::KeyCode;

CEnv* env() {
    return CSingletonBase<CEnv>::getInstance();
}

TutorialManager* tutorials() {
    return CSingletonBase<TutorialManager>::getInstance();
}

CSoundManager* sound() {
    return CSingletonBase<CSoundManager>::getInstance();
}

LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

bool isMasterAccount() {
    const CUserManager* user = env()->getUserManager();
    return user != nullptr && user->isMasterAccount();
}

bool isKey(Key code, Key lower, Key upper) {
    return code == lower || code == upper;
}

// The spell slot a key holds, or -1: S, W, E and Q stand for the slots 0 to 3.
int spellSlotOfKey(Key code) {
    if (isKey(code, Key::KEY_S, Key::KEY_CAPITAL_S)) {
        return 0;
    }
    if (isKey(code, Key::KEY_W, Key::KEY_CAPITAL_W)) {
        return 1;
    }
    if (isKey(code, Key::KEY_E, Key::KEY_CAPITAL_E)) {
        return 2;
    }
    if (isKey(code, Key::KEY_Q, Key::KEY_CAPITAL_Q)) {
        return 3;
    }
    return -1;
}

bool isNotifyCommon(const std::shared_ptr<Messaging::Message>& message) {
    return message->CheckId(ActionGame::NotifyCommonMessage::Id);
}

bool isNotifyTutorial(const std::shared_ptr<Messaging::Message>& message) {
    return message->CheckId(ActionGame::NotifyTutorialMessage::Id);
}

} // namespace

// ---- Set-up -----------------------------------------------------------------------------------------

LayerInGame* LayerInGame::create() {
    // The nothrow form gives null when memory runs out, and a layer whose init fails is deleted,
    // so the caller sees null in both cases. autorelease is called only after init succeeds; a
    // layer handed to the pool must not be deleted here as well.
    auto* layer = new (std::nothrow) LayerInGame();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

LayerInGame::LayerInGame() {
    // Set in the constructor so that the values are in place before create calls init. Multi-touch
    // lets one finger hold the stick while another holds a spell button.
    m_CsbPath = "in_game/in_game.csb";
    m_HasTimeline = true;
    m_UseTouch = true;
    m_MultiTouch = true;
}

LayerInGame::~LayerInGame() {
    // The tutorial manager was given a plain pointer to this layer in SetupLayoutScene; it has to
    // be cleared before the layer is gone.
    tutorials()->setLayerInGame(nullptr);
}

void LayerInGame::SetupLayoutScene() {
    tutorials()->setLayerInGame(this);
    enableKeypad();

    _inGameInfo = CSingletonBase<UserInfoManager>::getInstance()->getInGameInfo();
    // The row comes first because the rule is chosen from it, and the rule comes before the
    // controls because the status bar is built on it. Either early return leaves _gameStatus and
    // _tileMapNode unset, which is how OnEnter, update and the key handlers know that there is no
    // stage to run.
    _dataDungeon = findDungeonRow();
    if (_dataDungeon == nullptr) {
        return;
    }
    createRule();
    if (_gameRule == nullptr) {
        return;
    }
    _gameStatus = env()->getGameStatus();
    _tileMapNode = m_RootNode->getChildByName("node_tilemap");
    STAGE_ASSERT(_tileMapNode != nullptr);
    _screenCentre = engine::Vec2(engine::Director::getInstance()->getWinSize()) * 0.5f;

    SetButtonClickCallback(m_RootNode, "img_btn_pause", "pause", engine::Value());
    _spellSettingsNode = m_RootNode->getChildByName("node_spell_settings");
    _replayVideoNode = m_RootNode->getChildByName("node_replay_video");
    STAGE_ASSERT(_spellSettingsNode != nullptr && _replayVideoNode != nullptr);
    if (_spellSettingsNode != nullptr) {
        SetButtonClickCallback(_spellSettingsNode, "btn_spell_setting", "spell_setting", engine::Value());
    }
    if (_replayVideoNode != nullptr) {
        SetButtonClickCallback(_replayVideoNode, "btn_replay_video", "replay_video", engine::Value());
    }
    // Needs _gameRule for the status bar and _gameStatus for the touch display, so both are set by
    // now.
    createControls();

    engine::Node* bannerNode = getChildByName("csb_common_msg_effect");
    STAGE_ASSERT(bannerNode != nullptr);
    if (bannerNode != nullptr) {
        _banner = UiCommonInGameMessage::create(bannerNode);
        if (_gameRule != nullptr) {
            _gameRule->presetCommonMessages(_banner);
        }
    }
}

void LayerInGame::enableKeypad() {
    auto* listener = engine::EventListenerKeyboard::create();
    listener->onKeyPressed = [this](Key code, engine::Event* event) { onKeyPressed(code, event); };
    listener->onKeyReleased = [this](Key code, engine::Event* event) { onKeyReleased(code, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

std::shared_ptr<DataDungeon> LayerInGame::findDungeonRow() {
    const std::string key = _inGameInfo != nullptr ? _inGameInfo->dungeonKey : std::string();
    const auto& list = CSingletonBase<ResourceManager>::getInstance()->m_DataDungeonList;
    // A missing table gives the same -1 as an unknown key. Past the check below, the index is at
    // least 0 and the list is therefore not null.
    const int index = list != nullptr ? list->dungeonList.FindIndex(Util::String(key.c_str())) : -1;
    if (index < 0) {
        // The ready popup only offers rows of the table: a key without one is damaged state.
        GameStop::Stop("no stage row for the dungeon key '" + key + "'");
        return nullptr;
    }
    return list->dungeonList.ValueAtIndex(index);
}

void LayerInGame::createRule() {
    // Modes 0 and 1 have a rule; another value leaves the pointer null and stops the stage below.
    // The tutorial mode also hides the pause button, in line with onButtonPause, which refuses to
    // open during a tutorial.
    if (_dataDungeon->gameMode == 0) {
        _gameRule = std::make_shared<GameRuleAdventureNormal>();
    } else if (_dataDungeon->gameMode == 1) {
        _gameRule = std::make_shared<GameRuleAdventureTutorial>();
        if (engine::Node* pause = m_RootNode->getChildByName("node_pause_btn")) {
            pause->setVisible(false);
        }
    }
    if (_gameRule == nullptr) {
        // Every frame of play reads the clock and the score of the rule: without one there is no stage.
        GameStop::Stop("no game rule for the game mode " + std::to_string(_dataDungeon->gameMode));
        return;
    }
    _gameRule->setDataDungeon(_dataDungeon);
    _gameRule->initTime(static_cast<float>(_dataDungeon->timeLimit));
}

void LayerInGame::createControls() {
    engine::Node* hud = m_RootNode->getChildByName("csb_InGame");
    STAGE_ASSERT(hud != nullptr);
    if (hud == nullptr) {
        return;
    }
    if (engine::Node* dummy = hud->getChildByName("dummy_bg")) {
        dummy->removeFromParent();
    }
    if (engine::Node* node = hud->getChildByName("node_joystick")) {
        _joystick = std::make_shared<JoystickController>();
        _joystick->init(node);
    } else {
        STAGE_ASSERT(false);
    }
    if (engine::Node* node = hud->getChildByName("node_spell")) {
        _spellControl = std::make_shared<SpellControl>();
        _spellControl->init(node);
    } else {
        STAGE_ASSERT(false);
    }
    if (engine::Node* node = hud->getChildByName("node_status_bar")) {
        _statusBar = std::make_shared<StatusBar>();
        _statusBar->init(node, _gameRule);
        _statusBar->resetTime();
        _statusBar->updateTime();
        _statusBar->resetScore();
        _statusBar->updateScore();
    } else {
        STAGE_ASSERT(false);
    }
    if (engine::Node* node = hud->getChildByName("node_visual_touch")) {
        const bool on = _gameStatus != nullptr && _gameStatus->_isVisualTouchOn;
        node->setVisible(on);
        // The object is created only when the option is on, so the touch handlers take a null
        // pointer to mean that touches are not drawn.
        if (on) {
            _visualTouch = std::make_shared<VisualTouch>();
            _visualTouch->init(node);
        }
    } else {
        STAGE_ASSERT(false);
    }
}

void LayerInGame::OnEnter() {
    checkNeedToInitGpg();
    // These are the members that an interrupted SetupLayoutScene leaves null. _gameRule needs no
    // test of its own, because _gameStatus is assigned only after the rule exists.
    if (_dataDungeon == nullptr || _gameStatus == nullptr || _tileMapNode == nullptr) {
        return;
    }
    _gameStatus->_playState = 0;

    const std::string path = formatA(
        "background/%s.csb", _dataDungeon->stageList.Size() > 0 ? _dataDungeon->stageList[0].c_str() : "");
    if (LayerDebugView* view = debugView()) {
        view->outputDebugString(DEBUG_LOG_DETAIL, SUB_DEBUG_LOG_IN_GAME, "tile map : %s", path.c_str());
    }
    loadStageMap(path);
    // loadStageMap has no result value; the map info still being null is its sign of failure.
    // setZoom and createAllObjects below read that info without checking it.
    if (_tmxInfo == nullptr) {
        GameStop::Stop("the stage map '" + path + "' could not be loaded");
        return;
    }

    setZoom(1.0f);
    if (InGameMinimap* minimap = this->minimap()) {
        minimap->initByCurrentTilemap();
    }
    // The reset has to come before startGame, which adds the row's default spell levels to this
    // same manager, and before the button below reads the points that remain.
    env()->upgradeManager()->reset();
    setIngameItems();
    updateSpellSettingButton();
    setReplayVideoButtonVisible(false);

    _playerKit = PlayerKit::create();
    if (_playerKit == nullptr) {
        GameStop::Stop("the player's picture could not be built");
        return;
    }
    std::map<std::string, Util::Variant> kitArguments{
        {"player_csb_path", Util::Variant(UiUtil::getPlayerCsbPath(CHARACTER_NAME_0))}};
    _playerKit->setData(&kitArguments);
    _tileMapNode->addChild(_playerKit, kPlayerKitZOrder);

    // The order matters. The units come first because the start point among them sets
    // _startPosition, where startGame then puts the player. startGame in turn hands the player's
    // radius to the units, so they must exist by then. The player's kit is built before both,
    // since the player unit is made on it.
    createAllObjects();
    startGame(CHARACTER_NAME_0);
    if (_playerUnit == nullptr) {
        GameStop::Stop("the stage map has no player");
        return;
    }
    // Until this is set, updateTilemap returns without moving the map. It is the node whose
    // position counts as the player's place for the camera, the tile lookup and collisions.
    _playerFakeRoot = _playerKit->getFakeRoot();

    if (InGameMinimap* minimap = this->minimap()) {
        minimap->setCommonData(_tileMapNode, _screenCentre, _tmxInfo->pixelSize);
        minimap->registerAllUnits(_playerUnit, _units);
        minimap->update(false);
    }
    // Places the camera now, because update does not reach its own call until the lead-in is over.
    updateTilemap();

    TutorialManager::SendTutorialStepEndMessage("LOAD_INGAME");
    checkInGameTutorials();
    tutorials()->CheckTutorial(TUTORIAL_START_TYPE_INGAME_STAGE, _inGameInfo->dungeonKey, false);
}

void LayerInGame::checkInGameTutorials() {
    tutorials()->CheckTutorial(TUTORIAL_START_TYPE_INGAME_TUTORIAL_NOT_COMPLETED, std::string(), false);
    tutorials()->CheckTutorial(TUTORIAL_START_TYPE_INGAME, std::string(), false);
}

InGameMinimap* LayerInGame::minimap() const {
    // Null when the layout had no status bar, so callers test it on each use.
    return _statusBar != nullptr ? _statusBar->getMinimap().get() : nullptr;
}

void LayerInGame::loadStageMap(const std::string& path) {
    engine::Node* layout = engine::CsbLoader::createNode(path);
    if (layout == nullptr) {
        STAGE_ASSERT(false);
        return;
    }
    _tiledMap = dynamic_cast<engine::TMXTiledMap*>(layout->getChildByName("tmx"));
    STAGE_ASSERT(_tiledMap != nullptr);
    _tileMapNode->addChild(layout, kStageLayoutZOrder);
    if (_tiledMap == nullptr) {
        return;
    }
    // This info object is shared through the environment: updatePlayerTile later asks the same one
    // for the tile under the player. A layout without a map node returns above and leaves _tmxInfo
    // null.
    CTilemapInfo* info = env()->getTilemapInfo();
    info->loadTmx(_tiledMap);
    _tmxInfo = info->tmxInfo();
}

void LayerInGame::setZoom(float zoom) {
    _gameStatus->_zoomScale = zoom;
    _tileMapNode->setScale(zoom);
    const engine::Size map = _tmxInfo->pixelSize;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    STAGE_ASSERT(map.width >= window.width && map.height >= window.height);
    _maxTileMapPosition = engine::Vec2(0.0f, 0.0f);
    // With a window 720 high and a map 768 high at zoom 1, the slack is 48 and the lowest y is 720
    // + 48 - 768 = 0. That equals the highest y, so the map stays still vertically. A map 1000
    // high has no slack and can move down to y -280.
    const float slack = map.height - window.height < kVerticalScrollSlack ? map.height - window.height : 0.0f;
    _minTileMapPosition =
        engine::Vec2(window.width - map.width * zoom, window.height + (slack - map.height) * zoom);
}

void LayerInGame::updateTilemap() {
    if (_tiledMap == nullptr || _playerKit == nullptr || _playerFakeRoot == nullptr) {
        return;
    }
    // Moves the map opposite to the player so that the player stays at the centre, until an edge
    // is reached. With the centre at x 640 and the player at x 1000, the target is -360; a map
    // 1600 wide in a window 1280 wide stops at -320, so the player is drawn right of the centre
    // there.
    engine::Vec2 target = _screenCentre - _playerFakeRoot->getPosition() * _gameStatus->_zoomScale;
    target.x = clampToBounds(target.x, _minTileMapPosition.x, _maxTileMapPosition.x);
    target.y = clampToBounds(target.y, _minTileMapPosition.y, _maxTileMapPosition.y);
    _tileMapNode->setPosition(target);
}

float LayerInGame::clampToBounds(float value, float lowest, float highest) {
    // The upper bound is tested first, so it wins for a value above it even if the bounds are
    // crossed.
    if (value > highest) {
        return highest;
    }
    if (value < lowest) {
        return lowest;
    }
    return value;
}

void LayerInGame::setIngameItems() {
    if (_inGameInfo == nullptr) {
        return;
    }
    for (PaidIngameItemType item : _inGameInfo->chosenItems) {
        // Item 1 adds time and item 0 spell points, through the same methods as items picked up on
        // the map, so each also queues its banner message.
        if (item == 1) {
            gotItemExtraTime();
        } else if (item == 0) {
            gotItemSpellPoint();
        }
    }
    // The list belongs to the shared stage info, so it is emptied to keep the items from being
    // granted again on another entry.
    _inGameInfo->chosenItems.clear();
}

void LayerInGame::updateSpellSettingButton() {
    if (_spellSettingsNode != nullptr) {
        // Visible only while unspent points remain, so this is called again after points are
        // gained and after a level changes.
        _spellSettingsNode->setVisible(env()->upgradeManager()->getRemainedSpellPoints() > 0);
    }
}

void LayerInGame::createAllObjects() {
    const auto group = _tmxInfo->stageMap.find(0);
    if (group != _tmxInfo->stageMap.end() && group->second != nullptr) {
        for (const auto& [type, record] : *group->second) {
            createObject(record);
        }
    }
    // Started in a second pass, when the whole map has been built, so that no unit begins while
    // others are still missing.
    for (const auto& [type, unit] : _units) {
        unit->beginAction();
    }
}

void LayerInGame::createObject(std::shared_ptr<InGameObjectInfo> record) {
    if (record->type == OBJECT_TYPE_PLAYER) {
        // While the map is first read, this flag is still false and the player's record is passed
        // over; startGame creates the player later, once the start position is known. The player
        // never enters _units, which is why pausing and resuming handle it separately.
        if (_isPlayerCreated) {
            createPlayer(_startPosition);
        }
        return;
    }
    if (record->type == OBJECT_TYPE_NONE || record->type == OBJECT_TYPE_PATROL_ENEMY) {
        // The map loader has already reported an unknown name, and rewrites patrols as moving enemies.
        return;
    }
    CsbPlayer* main = CsbPlayer::create(UiUtil::getInGameObjectCsbPath(record));
    if (main == nullptr) {
        STAGE_ASSERT(false);
        return;
    }
    EnemyKit* kit = nullptr;
    // A weapon enemy's picture hangs inside a kit, and the kit goes on the map in its place. The
    // other kinds put their picture on the map directly.
    if (record->type == OBJECT_TYPE_WEAPON_ENEMY) {
        kit = EnemyKit::create();
        kit->setEnemyCsb(main);
        _tileMapNode->addChild(kit, 8);
    } else {
        _tileMapNode->addChild(main);
    }
    CsbPlayer* second = nullptr;
    const std::string secondPath = UiUtil::getInGameObjectSubCsbPath(record);
    if (!secondPath.empty()) {
        second = CsbPlayer::create(secondPath);
        if (second != nullptr) {
            _tileMapNode->addChild(second);
        }
    }
    std::shared_ptr<CUnitBase> unit = createUnit(record, main, second, kit);
    if (unit == nullptr) {
        STAGE_ASSERT(false);
        return;
    }
    _units.emplace(record->type, unit);
    const enObjectType type = record->type;
    // Only these three types get an update on each frame. The others stay in _units for collision
    // tests, pausing and lookups by type, so a new kind that moves by itself has to be added here.
    if (type == OBJECT_TYPE_MOVING_ENEMY || type == OBJECT_TYPE_WEAPON_ENEMY ||
        type == OBJECT_TYPE_LASER_ENEMY) {
        _scheduledUnits.push_back(unit);
    }
    // A key of 0 or more ties the unit to the button with that key; the default of -1 means no
    // link. The button itself is left out, since it carries the key as the source and not as a
    // target.
    if (type != OBJECT_TYPE_BUTTON && record->buttonKey >= 0) {
        CSingletonBase<InGameManager>::getInstance()->addButtonLinkedUnits(record->buttonKey, unit);
    }
}

std::shared_ptr<CUnitBase> LayerInGame::createUnit(const std::shared_ptr<InGameObjectInfo>& record,
                                                   CsbPlayer* main, CsbPlayer* second, EnemyKit* kit) {
    // The z orders fix what covers what. The player's kit is at 6, so start and clear points,
    // items, buttons and moving enemies lie below the player, while a weapon enemy at 8 is drawn
    // above.
    switch (record->type) {
    case OBJECT_TYPE_START_POINT:
        main->setLocalZOrder(3);
        // createPortal reads this position, so the start point has to be built before a tutorial
        // or spell portal. moveSpecialPortalsTo can still change their destination later.
        _startPosition = record->points.empty() ? engine::Vec2() : record->points.front();
        return CStartPoint::createObject(record, main);
    case OBJECT_TYPE_CLEAR_POINT:
        main->setLocalZOrder(3);
        return CClearPoint::createObject(record, main);
    case OBJECT_TYPE_ITEM:
        main->setLocalZOrder(4);
        return CItem::createObject(record, main);
    case OBJECT_TYPE_FIXED_PORTAL:
        return createPortal(record, main, second);
    case OBJECT_TYPE_JUMP_POINT:
        main->setLocalZOrder(2);
        if (second != nullptr) {
            second->setLocalZOrder(1);
        }
        return CJumpingPoint::createObject(record, main, second);
    case OBJECT_TYPE_MOVING_ENEMY:
        main->setLocalZOrder(5);
        return CMovingEnemy::createObject(record, main);
    case OBJECT_TYPE_FIXED_ENEMY:
        main->setLocalZOrder(5);
        return CFixedEnemy::createObject(record, main);
    case OBJECT_TYPE_WEAPON_ENEMY:
        main->setLocalZOrder(8);
        return CWeaponedEnemy::createObject(record, main, kit, _tileMapNode);
    case OBJECT_TYPE_BUTTON:
        main->setLocalZOrder(4);
        return CButtonObstacle::createObject(record, main);
    case OBJECT_TYPE_LASER_ENEMY:
        main->setLocalZOrder(5);
        return LaserEnemy::createObject(record, main);
    case OBJECT_TYPE_NEUTRAL_OBJECT:
        main->setLocalZOrder(2);
        return NeutralObject::createObject(record, main);
    default:
        return nullptr;
    }
}

std::shared_ptr<CUnitBase> LayerInGame::createPortal(const std::shared_ptr<InGameObjectInfo>& record,
                                                     CsbPlayer* main, CsbPlayer* second) {
    main->setLocalZOrder(5);
    if (second != nullptr) {
        second->setLocalZOrder(2);
    }
    std::shared_ptr<CFixedPortal> portal = CFixedPortal::createObject(record, main, second);
    if (portal == nullptr) {
        return nullptr;
    }
    // These two kinds are not part of the visible route. The layer keeps a pointer to each, hides
    // it, and shows it at the player's position when procHit rescues the player. If a map has
    // several of one kind, the last one built is used.
    if (record->resType == PORTAL_TYPE_TUTORIAL) {
        _tutorialPortal = portal;
    } else if (record->resType == PORTAL_TYPE_SPELL) {
        _spellPortal = portal;
    }
    if (record->resType == PORTAL_TYPE_TUTORIAL || record->resType == PORTAL_TYPE_SPELL) {
        portal->setDestinationPosition(_startPosition);
        portal->showPortal(false, engine::Vec2(0.0f, 0.0f));
    }
    return portal;
}

void LayerInGame::createPlayer(const engine::Vec2& position) {
    // The unit is built once; a further call keeps it and goes straight on to placing it. With no
    // player record the method returns with _playerUnit still null, and OnEnter stops the stage.
    if (_playerUnit == nullptr) {
        const auto group = _tmxInfo->stageMap.find(0);
        std::shared_ptr<InGameObjectInfo> record;
        if (group != _tmxInfo->stageMap.end() && group->second != nullptr) {
            const auto found = group->second->find(OBJECT_TYPE_PLAYER);
            if (found != group->second->end()) {
                record = found->second;
            }
        }
        if (record == nullptr) {
            STAGE_ASSERT(false);
            return;
        }
        _playerUnit = std::make_shared<CPlayerUnit>(record, _playerKit);
    }
    _playerKit->getFakeRoot()->setPosition(position);
    // The target is set to the same point as the position, so the player does not set off toward
    // an old target.
    _playerUnit->setTargetPosition(position, false);
    _playerUnit->setRotationOrientation(ROTATION_ORIENTATION_NONE);
    _playerKit->runAction(engine::Blink::create(kBlinkDuration, kBlinkCount));

    engine::Node* effects = _playerKit->getTopEffectNode();
    if (effects == nullptr) {
        return;
    }
    _clearEffect = std::make_shared<CSpriteAnimation>();
    _clearEffect->init(effects, SPRITE_ANI_ENERGY_FIELD_1, 10);
    if (engine::Sprite* sprite = _clearEffect->getSprite()) {
        sprite->setPosition(engine::Vec2(-14.0f, 9.0f));
    }
    _deathEffect = std::make_shared<CSpriteAnimation>();
    _deathEffect->init(effects, SPRITE_ANI_SMOKE_FX_9, 15);
    if (engine::Sprite* sprite = _deathEffect->getSprite()) {
        sprite->setPosition(engine::Vec2(-14.0f, 18.0f));
    }
}

void LayerInGame::startGame(enCharacterName character) {
    env()->characterManager()->selectCharacter(character);
    CUpgradeManager* upgrades = env()->upgradeManager();
    SpellManager* spells = env()->spellManager();
    const std::vector<int>& levels = _dataDungeon->defaultSpellLevels;
    // The index in the list is the spell's number. For levels {2, 0, 1}, spell 0 gets 2 points and
    // two level-ups, spell 1 nothing, and spell 2 one of each. The points are added before the
    // levels are raised.
    for (size_t i = 0; i < levels.size(); ++i) {
        upgrades->addSpellPoint(levels[i]);
        for (int n = 0; n < levels[i]; ++n) {
            upgrades->addUpgradeLevel(spells->getSpellName(static_cast<int>(i)));
        }
    }
    if (_spellControl != nullptr) {
        // Comes after the default levels are in place, so the buttons are reset with those levels
        // known.
        _spellControl->reset();
        _spellControl->setRemainedTouchHoldingTimeCallback(
            spells->getSpellIndex(SPELL_NAME_REWIND),
            [this](int slot, float percent) { updateRemainedSpellTimeGage(slot, percent); });
    }
    // Set before the call, so from here on a player record passed to createObject places the
    // player too.
    if (!_isPlayerCreated) {
        _isPlayerCreated = true;
        createPlayer(_startPosition);
    }
    if (_playerUnit == nullptr) {
        return;
    }
    const float radius = _playerUnit->getRadius();
    // The laser widens its beam box by this radius on each call, so the loop must run once per
    // unit.
    for (const auto& [type, unit] : _units) {
        unit->setPlayerRadius(radius);
    }
    scheduleOnce([this](float dt) { gameIsReady(dt); }, kStartDelay, "game_is_ready");
}

void LayerInGame::gameIsReady(float) {
    // Drops a pause request that arrived during the lead-in, so that play does not open with the
    // pause popup.
    _gameStatus->_pauseOnResume = false;
    _gameStatus->_playState = 1;
}

// ---- The frame loop ---------------------------------------------------------------------------------

void LayerInGame::update(float dt) {
    if (_gameStatus == nullptr || _gameStatus->_isPaused || _playerUnit == nullptr) {
        return;
    }
    // A long frame is cut to one normal interval. At 60 frames a second, a hitch of 0.5 seconds
    // advances the stage by about 0.017, so the player and enemies do not leap through each other;
    // the game slows down instead.
    dt = std::min(dt, static_cast<float>(engine::Director::getInstance()->getAnimationInterval()));

    // These steps come before the play state is tested, so banners, moving units and the minimap
    // also run during the lead-in and after the end of the stage.
    updateBanner(dt);
    procSchedulingObjects(dt);
    if (InGameMinimap* minimap = this->minimap()) {
        minimap->update(false);
    }
    if (_gameStatus->_playState != 1) {
        return;
    }
    // Tested before this frame's time is taken off, so the frame that uses up the last of the
    // clock is still played and the next one ends the stage.
    if (_gameRule->getRemainedTime() <= 0.0f) {
        procTimeOver();
    }
    _gameRule->substractTime(dt);
    if (_statusBar != nullptr) {
        _statusBar->updateTime();
        _statusBar->updateScore();
    }
    if (_spellControl != nullptr) {
        _spellControl->updateSpellControl(dt);
    }

    // The old tile has to be read before updatePlayerTile overwrites it; the comparison further
    // down needs both values.
    const enTileType previous = _playerUnit->getTileType();
    const enTileType tile = updatePlayerTile(previous);

    std::shared_ptr<InGameObjectInfo> collided;
    // Both the tile and the collision use the position left by the last frame. The result is
    // stored in the player before its update, so that the update can act on it. While the player
    // is invincible and out of control, the stored object is not refreshed.
    if (!_playerUnit->isInvincibleAndOutOfControl()) {
        collided = findCollidedObject();
        _playerUnit->setCollidedObject(collided);
    }
    checkSpellUse();
    _playerUnit->update(dt);

    // The player has just left ice that takes no input, with a finger still on the stick. A finger
    // that does not move sends no event, so the last touch is replayed here; otherwise the player
    // would ignore the stick until it moved.
    if (tile != TILE_TYPE_ICE_NO_INPUT && previous == TILE_TYPE_ICE_NO_INPUT && _joystick != nullptr &&
        _joystick->getTouchId() != -1 && !isFreezeActive()) {
        _joystick->setTouchPos(_joystick->getTouchPos());
        aimPlayer(_joystick->getUnitVector());
    }
    // findCollidedObject gives null once the state is already a clear, so a clear is handled in
    // the very frame in which the player's update enters that state. A hit is let through without
    // an object, as happens when time runs out.
    if (collided != nullptr || _playerUnit->getPlayerState() == PLAYER_STATE_HIT) {
        procCollision(collided);
    }
    // After the player's update, so that the camera shows this frame's position and not the last
    // one's.
    updateTilemap();
    // The flag is used up in play only. During a tutorial the request is dropped without a popup,
    // because onButtonPause treats that case as an error.
    if (_gameStatus->_pauseOnResume) {
        if (!tutorials()->IsTutorialInProcessing(kAnyTutorial)) {
            onButtonPause();
        }
        _gameStatus->_pauseOnResume = false;
    }
}

void LayerInGame::updateBanner(float dt) {
    if (_banner == nullptr) {
        return;
    }
    _banner->updateDurationTime(dt);
    // One message is shown at a time, in the order of arrival. The text is moved out before
    // pop_front, which destroys the element.
    if (!_reservedMessages.empty() && !_banner->isMessageShowing()) {
        const MessageData front = std::move(_reservedMessages.front());
        _reservedMessages.pop_front();
        _banner->showMessage(front.type, front.text);
    }
}

enTileType LayerInGame::updatePlayerTile(enTileType previous) {
    enTileType tile = env()->getTilemapInfo()->getTileType(_playerFakeRoot->getPosition());
    if (tile == TILE_TYPE_ICE_REVERSED) {
        // Only the frame of entry frees the stick; doing it on each frame would make steering on
        // this ice impossible. A finger that is still down no longer matches the stick's id, so it
        // has to be lifted and set down again.
        if (previous != TILE_TYPE_ICE_REVERSED && _joystick != nullptr) {
            _joystick->setTouchId(-1, engine::Vec2(0.0f, 0.0f));
        }
    } else {
        // With the mode switched on, a deadly tile is stored and returned as floor, so the player
        // unit never learns of it.
        if (tile == TILE_TYPE_DEADLY && _gameStatus->_isIgnoreSnowMode) {
            tile = TILE_TYPE_FLOOR;
        }
        if (previous == TILE_TYPE_ICE_REVERSED) {
            if (_joystick != nullptr) {
                _joystick->setTouchId(-1, engine::Vec2(0.0f, 0.0f));
            }
            // Leaving the ice frees the stick as well, and also halts the player, so that a course
            // taken on the ice does not carry on over the next tile.
            stopPlayer();
        }
    }
    _playerUnit->setTileType(tile);
    return tile;
}

void LayerInGame::procSchedulingObjects(float dt) {
    for (const auto& unit : _scheduledUnits) {
        unit->update(dt);
    }
}

std::shared_ptr<InGameObjectInfo> LayerInGame::findCollidedObject() {
    const enPlayerState state = _playerUnit->getPlayerState();
    // No new contact counts while the player is already hit, in an action such as a portal trip,
    // or done with the stage. This keeps one touch from being handled again on the frames that
    // follow.
    if (state == PLAYER_STATE_HIT || state == PLAYER_STATE_ACTION || state == PLAYER_STATE_CLEAR) {
        return nullptr;
    }
    const engine::Vec2 position = _playerFakeRoot->getPosition();
    enObjectType chosenType = OBJECT_TYPE_NONE;
    std::shared_ptr<InGameObjectInfo> chosen;
    for (const auto& [type, unit] : _units) {
        // Each unit is tested even after a match, because the lowest type number wins and not the
        // first contact. If types 5 and 9 both touch the player, 5 is chosen and the 9 that comes
        // later changes nothing.
        if (!unit->checkCollision(position)) {
            continue;
        }
        // The table runs in ascending type, so a later candidate of the chosen type replaces it.
        setObjectType(chosenType, type);
        if (type == chosenType) {
            chosen = unit->getObjectInfo();
        }
    }
    if (chosen == nullptr) {
        return nullptr;
    }
    // The state changes here, before the player's own update. It blocks further contacts from the
    // next frame on, and procCollision does nothing for it.
    if (chosen->type == OBJECT_TYPE_FIXED_PORTAL || chosen->type == OBJECT_TYPE_JUMP_POINT) {
        _playerUnit->setPlayerState(PLAYER_STATE_ACTION);
    }
    // The chosen enemy is discarded without looking for another candidate, so something of a
    // higher type at the same spot is not picked up in that frame.
    if (_gameStatus->_isInvincibleMode && isEnemy(chosen->type)) {
        return nullptr;
    }
    return chosen;
}

bool LayerInGame::isEnemy(enObjectType type) {
    return type == OBJECT_TYPE_PATROL_ENEMY || type == OBJECT_TYPE_MOVING_ENEMY ||
           type == OBJECT_TYPE_FIXED_ENEMY || type == OBJECT_TYPE_WEAPON_ENEMY ||
           type == OBJECT_TYPE_LASER_ENEMY;
}

void LayerInGame::setObjectType(enObjectType& current, enObjectType candidate) {
    if (candidate == OBJECT_TYPE_NONE || candidate == current) {
        return;
    }
    // The lower number wins: with 5 as the current type, 3 replaces it and 7 does not.
    if (current == OBJECT_TYPE_NONE || current > candidate) {
        current = candidate;
    }
}

void LayerInGame::checkSpellUse() {
    currentCharacterRecord* character = env()->characterManager()->getCurrentCharacter();
    if (character == nullptr) {
        return;
    }
    // An ended spell is set back to none at once, so its clean-up runs a single time. During a
    // freeze the stick only turns the player, or does nothing; if it is still held at the end, its
    // direction is applied here so that the player moves without a new touch.
    if (character->spellUseState[SPELL_NAME_FREEZE] == SPELL_USE_STATE_ENDED) {
        character->spellUseState[SPELL_NAME_FREEZE] = SPELL_USE_STATE_NONE;
        _playerUnit->setSpellEffect(SPELL_NAME_FREEZE, false);
        _playerUnit->showDirectionLaser(false);
        if (_joystick != nullptr && _joystick->getTouchId() != -1 &&
            _joystick->getUnitVector() != engine::Vec2(0.0f, 0.0f)) {
            aimPlayer(_joystick->getUnitVector());
        }
    }
    if (character->spellUseState[SPELL_NAME_NIGHTMARE] == SPELL_USE_STATE_ENDED) {
        character->spellUseState[SPELL_NAME_NIGHTMARE] = SPELL_USE_STATE_NONE;
        _playerUnit->setSpellEffect(SPELL_NAME_NIGHTMARE, false);
    }
}

void LayerInGame::procCollision(std::shared_ptr<InGameObjectInfo> object) {
    // Items count only while the player stands, walks or slides. A portal or jump leaves the
    // action state, which falls to the default and needs nothing more from the layer.
    switch (_playerUnit->getPlayerState()) {
    case PLAYER_STATE_IDLE:
    case PLAYER_STATE_WALKING:
    case PLAYER_STATE_SLIDING:
        if (object != nullptr && object->type == OBJECT_TYPE_ITEM) {
            gotItem(object->resType);
        }
        break;
    case PLAYER_STATE_HIT:
        procHit();
        break;
    case PLAYER_STATE_CLEAR:
        // From the next frame on, update stops before the clock and the player, so time no longer
        // runs out after a clear. The moving units are halted as well.
        _gameStatus->_playState = 4;
        stopObjectActions();
        procGameClear();
        break;
    default:
        break;
    }
}

void LayerInGame::gotItem(int kind) {
    if (kind == IN_GAME_ITEM_EXTRA_SCORE) {
        gotItemExtraScore();
    } else if (kind == IN_GAME_ITEM_SPELL_POINT) {
        gotItemSpellPoint();
    } else if (kind == IN_GAME_ITEM_EXTRA_TIME) {
        gotItemExtraTime();
    }
}

void LayerInGame::procHit() {
    // Both rescues need time on the clock, so running out of time is a defeat even with the spell
    // active or a tutorial running. A rescue opens the portal where the player was hit and returns
    // the player to idle, which keeps the play state at 1. The spell is tried before the tutorial.
    if (_gameRule->getRemainedTime() > 0.0f) {
        // A rescue needs its portal; a map without one makes the hit an ordinary defeat.
        if (isSpellActive(SPELL_NAME_NIGHTMARE) && _spellPortal != nullptr) {
            _spellPortal->showPortal(true, _playerFakeRoot->getPosition());
            _playerUnit->setPlayerState(PLAYER_STATE_IDLE);
            return;
        }
        if (tutorials()->IsTutorialInProcessing(kAnyTutorial) && _tutorialPortal != nullptr) {
            _tutorialPortal->showPortal(true, _playerFakeRoot->getPosition());
            _playerUnit->setPlayerState(PLAYER_STATE_IDLE);
            addReservedCommonMessage(IN_GAME_MESSAGE_TUTORIAL,
                                     ResourceManager::GetUiString("TUTORIAL_NO_DIE"));
            return;
        }
    }
    _gameStatus->_playState = 3;
    procGameOver();
}

void LayerInGame::procTimeOver() {
    if (_gameStatus->_playState == 3) {
        return;
    }
    _gameStatus->_playState = 3;
    // Does not start the defeat itself. update goes on with the same frame, sees the hit state and
    // calls procCollision; procHit then finds no time left, skips the rescues and calls
    // procGameOver.
    _playerUnit->setPlayerState(PLAYER_STATE_HIT);
    setPauseButtonVisible(false);
}

void LayerInGame::gotItemExtraScore() {
    _gameRule->addAcquiredGemCount(1);
    if (_statusBar != nullptr) {
        _statusBar->updateScore();
    }
    addReservedCommonMessage(IN_GAME_MESSAGE_EXTRA_SCORE, std::string());
}

void LayerInGame::gotItemSpellPoint() {
    _gameRule->addSpellPoints(ResourceManager::GetConstantInt("SPELL_POINT_COUNT_BY_ITEM"));
    updateSpellSettingButton();
    addReservedCommonMessage(IN_GAME_MESSAGE_SPELL_POINT, std::string());
}

void LayerInGame::gotItemExtraTime() {
    _gameRule->addTime(ResourceManager::GetConstantFloat("EXTRA_TIME_BY_ITEM"));
    if (_statusBar != nullptr) {
        _statusBar->updateTime();
    }
    addReservedCommonMessage(IN_GAME_MESSAGE_EXTRA_TIME, std::string());
}

void LayerInGame::addReservedCommonMessage(InGameUiCommonMessageType type, std::string text) {
    _reservedMessages.push_back(MessageData{type, std::move(text)});
}

void LayerInGame::stopObjectActions() {
    _scheduledUnits.clear();
}

// ---- The end of the stage ---------------------------------------------------------------------------

void LayerInGame::procGameOver() {
    // Enemies are stopped only when time ran out. After an ordinary hit they keep moving behind
    // the death animation, because update steps them before it tests the play state.
    if (_gameRule->getRemainedTime() <= 0.0f) {
        setPauseButtonVisible(false);
        stopObjectActions();
    }
    const float duration = _playerUnit->playDeathAction();
    // With a death animation of 1.2 seconds, the smoke starts after about 0.4, the sound plays and
    // the player vanishes at 1.2, and the popup opens 1.5 seconds later, at 2.7.
    CallFuncAfterDelay(
        [this] {
            if (_deathEffect != nullptr) {
                _deathEffect->playOnce();
            }
        },
        duration * kDeathEffectShare, false);
    scheduleOnce([this](float dt) { onPlayerDeathActionEnded(dt); }, duration, "player_death_action_ended");
}

void LayerInGame::onPlayerDeathActionEnded(float) {
    sound()->playEffect("game_over.mp3", false, 1.0f);
    _playerUnit->setVisible(false);
    scheduleOnce([this](float dt) { showGameOverLayer(dt); }, kDefeatPopupDelay, "show_game_over_layer");
}

void LayerInGame::showGameOverLayer(float) {
    tutorials()->DefeatOnInGame();
    showResultPopup("LayerAdventureDefeat");
}

void LayerInGame::procGameClear() {
    _playerUnit->showGameClearAction();
    sound()->playEffect("game_clear.mp3", false, 1.0f);
    // The effect follows after 0.5 seconds and the popup 1.2 seconds after that, so 1.7 seconds
    // pass between the clear and the popup.
    scheduleOnce([this](float dt) { onGameClearActionEnded(dt); }, kClearEffectDelay,
                 "game_clear_action_ended");
}

void LayerInGame::onGameClearActionEnded(float) {
    if (_clearEffect != nullptr) {
        _clearEffect->playOnce();
    }
    scheduleOnce([this](float dt) { showGameClearLayer(dt); }, kClearPopupDelay, "show_game_clear_layer");
}

void LayerInGame::showGameClearLayer(float) {
    showResultPopup("LayerAdventureClear");
}

void LayerInGame::showResultPopup(const std::string& name) {
    // The popup reads the rule through a plain pointer; the layer keeps the rule alive until the scene
    // is left.
    std::map<std::string, Util::Variant> arguments{
        {"game_rule", Util::Variant(static_cast<void*>(_gameRule.get()))}};
    CSingletonBase<LayerManager>::getInstance()->Show(name, &arguments, LAYER_ZORDER_PRIORITY_NORMAL);
    // Stops update entirely, including the banners and enemies that a finished stage still runs.
    _gameStatus->_isPaused = true;
}

// ---- Input ------------------------------------------------------------------------------------------

void LayerInGame::onTouchesBegan(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    LayerBase::onTouchesBegan(touches, event);
    if (!m_TouchEnabled) {
        return;
    }
    for (engine::Touch* touch : touches) {
        const engine::Vec2 location = touch->getLocation();
        if (_visualTouch != nullptr) {
            _visualTouch->setTouchVisible(touch->getId(), location, true);
        }
        // Before play begins, a touch is only drawn. The stick takes its finger at the moment of
        // landing, so one put down during the lead-in does not steer until it is lifted and put
        // down again.
        if (_gameStatus == nullptr || _gameStatus->_playState != 1) {
            continue;
        }
        // The stick has the first claim, if it is free and the touch lies on its half of the
        // window. Other touches go to the spell buttons, including a second finger on the stick's
        // half.
        if (_joystick != nullptr && _joystick->getTouchId() == -1 &&
            JoystickController::isValidRegion(location)) {
            _joystick->setTouchId(touch->getId(), location);
            // The touch is at the base itself, so the direction is still zero; the player gets a
            // real one with the first movement.
            _joystick->setTouchPos(location);
            steerPlayer();
        } else if (_spellControl != nullptr) {
            _spellControl->setTouchId(touch->getId(), location);
        }
    }
}

void LayerInGame::onTouchesMoved(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    LayerBase::onTouchesMoved(touches, event);
    if (!m_TouchEnabled) {
        return;
    }
    for (engine::Touch* touch : touches) {
        const engine::Vec2 location = touch->getLocation();
        if (_visualTouch != nullptr) {
            _visualTouch->updateTouchPos(touch->getId(), location);
        }
        // Only the finger that owns the stick may move it; other fingers are ignored here.
        if (_joystick != nullptr && _joystick->getTouchId() != -1 &&
            touch->getId() == _joystick->getTouchId()) {
            _joystick->setTouchPos(location);
            steerPlayer();
        }
    }
}

void LayerInGame::onTouchesEnded(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    LayerBase::onTouchesEnded(touches, event);
    if (!m_TouchEnabled) {
        return;
    }
    for (engine::Touch* touch : touches) {
        const engine::Vec2 location = touch->getLocation();
        if (_visualTouch != nullptr) {
            _visualTouch->setTouchVisible(touch->getId(), location, false);
        }
        // There is no test of the play state, so a finger lifted after the stage has ended still
        // frees the stick or its spell button.
        if (_joystick != nullptr && _joystick->getTouchId() != -1 &&
            touch->getId() == _joystick->getTouchId()) {
            releaseJoystickTouch();
        } else if (_spellControl != nullptr) {
            _spellControl->releaseTouchId(touch->getId());
        }
    }
}

void LayerInGame::onTouchesCancelled(const std::vector<engine::Touch*>& touches, engine::Event* event) {
    LayerBase::onTouchesCancelled(touches, event);
    // A touch that the system takes away is handled like a lifted one; otherwise the stick or a
    // spell button would stay held by a finger that is gone.
    onTouchesEnded(touches, event);
}

void LayerInGame::releaseJoystickTouch() {
    // Freeing the stick first sets its direction to zero, so the vector stored below tells the
    // player to stand still once the stick counts again. During a freeze the stored vector is left
    // as it was.
    _joystick->setTouchId(-1, engine::Vec2(0.0f, 0.0f));
    if (_playerUnit == nullptr) {
        return;
    }
    if (_playerUnit->isJoystickIgnored()) {
        _playerUnit->setTouchEventReleased(true);
        if (!isFreezeActive()) {
            _playerUnit->setLastJoystickVector(_joystick->getUnitVector());
        }
    } else {
        stopPlayer();
    }
}

void LayerInGame::steerPlayer() {
    if (_playerUnit == nullptr) {
        return;
    }
    const engine::Vec2& unit = _joystick->getUnitVector();
    // While the player unit ignores the stick, the direction is only remembered, along with the
    // fact that a finger is down, for use when control returns.
    if (_playerUnit->isJoystickIgnored()) {
        _playerUnit->setTouchEventReleased(false);
        if (!isFreezeActive()) {
            _playerUnit->setLastJoystickVector(unit);
        }
        return;
    }
    // Without a freeze the vector sets the player moving. With one, the player only turns on the
    // spot, and only on a floor tile.
    if (!isFreezeActive()) {
        _playerUnit->setTargetVector(unit, false, false);
    } else if (_playerUnit->getTileType() == TILE_TYPE_FLOOR) {
        // Rotation runs clockwise while y points up, hence the minus sign: a stick pushed straight
        // up, (0, 1), gives -90 degrees.
        _playerUnit->setTargetRotation(std::atan2(-unit.y, unit.x) * kDegreesPerRadian);
    }
}

void LayerInGame::aimPlayer(const engine::Vec2& unit) {
    // Unlike steerPlayer, this leaves the released flag alone, because the finger has neither
    // landed nor lifted.
    if (_playerUnit->isJoystickIgnored()) {
        _playerUnit->setLastJoystickVector(unit);
    } else {
        _playerUnit->setTargetVector(unit, false, false);
    }
}

void LayerInGame::stopPlayer() {
    if (_playerUnit == nullptr || _playerFakeRoot == nullptr) {
        return;
    }
    // The player is halted by making the present position its target.
    _playerUnit->setTargetPosition(_playerFakeRoot->getPosition(), true);
    _playerUnit->setRotationOrientation(ROTATION_ORIENTATION_NONE);
}

bool LayerInGame::isSpellActive(enSpellName spell) const {
    const currentCharacterRecord* character = env()->characterManager()->getCurrentCharacter();
    return character != nullptr && character->spellUseState[spell] == SPELL_USE_STATE_ACTIVE;
}

bool LayerInGame::isFreezeActive() const {
    return isSpellActive(SPELL_NAME_FREEZE);
}

bool LayerInGame::isCheatConsoleVisible() const {
    SceneBase* scene = MyApplication::GetCurrentScene();
    LayerCheatAnywhere* cheat = scene != nullptr ? scene->GetCheatAnywhereLayer() : nullptr;
    return cheat != nullptr && cheat->isCheatLayerVisible();
}

void LayerInGame::onKeyPressed(engine::EventKeyboard::KeyCode code, engine::Event*) {
    // While the cheat console is open, letters are text for it and must not cast spells. The game
    // status is null when the set-up was cut short.
    if (isCheatConsoleVisible() || _gameStatus == nullptr) {
        return;
    }
    const int slot = spellSlotOfKey(code);
    if (slot >= 0) {
        // A key holds its spell button as a finger does, so it too waits for play to begin.
        if (_spellControl != nullptr && _gameStatus->_playState == 1) {
            _spellControl->setTouchIdByKeyboard(slot);
        }
        return;
    }
    // The development keys are for master accounts only: a stage won by them is saved and ranked.
    if (!isMasterAccount()) {
        return;
    }
    if (isKey(code, Key::KEY_C, Key::KEY_CAPITAL_C)) {
        jumpToClearPoint();
    } else if (isKey(code, Key::KEY_G, Key::KEY_CAPITAL_G)) {
        _gameStatus->_isIgnoreSnowMode = !_gameStatus->_isIgnoreSnowMode;
    } else if (isKey(code, Key::KEY_M, Key::KEY_CAPITAL_M)) {
        _gameStatus->_isInvincibleMode = !_gameStatus->_isInvincibleMode;
    }
}

void LayerInGame::jumpToClearPoint() {
    if (_gameStatus->_playState != 1 || _playerFakeRoot == nullptr) {
        return;
    }
    const auto found = _units.find(OBJECT_TYPE_CLEAR_POINT);
    if (found != _units.end()) {
        // Only the position changes; the clear itself is left to the collision test in the frame
        // loop, as if the player had walked there.
        _playerFakeRoot->setPosition(found->second->getPosition());
    }
}

void LayerInGame::onKeyReleased(engine::EventKeyboard::KeyCode code, engine::Event*) {
    if (isCheatConsoleVisible() || _gameStatus == nullptr) {
        return;
    }
    const int slot = spellSlotOfKey(code);
    if (slot >= 0) {
        // Not tied to the play state, unlike the press, so a key held as the stage ends still lets
        // go of its button.
        if (_spellControl != nullptr) {
            _spellControl->releaseTouchIdBykeyboard(slot);
        }
        return;
    }
    // The back key opens the same popup as the pause button. The checks keep it out of tutorials,
    // where onButtonPause refuses, and prevent a second popup over one that already pauses the
    // stage.
    if (GetBackClicked(code) && !tutorials()->IsTutorialInProcessing(kAnyTutorial) &&
        !_gameStatus->_isPaused) {
        onButtonPause();
    }
}

bool LayerInGame::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                             const engine::Value& value) {
    // The replay button must work while a tutorial holds the input, so it comes before the filter.
    if (callbackName == "replay_video") {
        onButtonReplayVideo();
    }
    // True from the base class means that the click is used up, so a tutorial can block the pause
    // and spell buttons here.
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "pause") {
        onButtonPause();
    } else if (callbackName == "spell_setting") {
        onButtonSpellSetting();
    }
    return false;
}

void LayerInGame::onButtonPause() {
    sound()->playEffect("global_btn_effect.mp3", false, 1.0f);
    if (tutorials()->IsTutorialInProcessing(kAnyTutorial)) {
        STAGE_ASSERT(false);
        return;
    }
    CSingletonBase<LayerManager>::getInstance()->Show("LayerPause", nullptr, LAYER_ZORDER_PRIORITY_PAUSE);
    // The flag halts update, but actions such as the player's blink are not driven by update. For
    // that reason the player and the units are also told of the pause.
    _gameStatus->_isPaused = true;
    pauseUnitActions();
}

void LayerInGame::onButtonSpellSetting() {
    sound()->playEffect("global_btn_effect.mp3", false, 1.0f);
    // The popup gets a plain pointer, so the layer has to keep the spell control alive while it is
    // open.
    std::map<std::string, Util::Variant> arguments{
        {"spell_control_ptr", Util::Variant(static_cast<void*>(_spellControl.get()))}};
    CSingletonBase<LayerManager>::getInstance()->Show("LayerSpellSettingPopup", &arguments,
                                                      LAYER_ZORDER_PRIORITY_NORMAL);
    _gameStatus->_isPaused = true;
    pauseUnitActions();
}

void LayerInGame::onButtonReplayVideo() {
    sound()->playEffect("global_btn_effect.mp3", false, 1.0f);
    tutorials()->replayLastTutorialVideo();
    _gameStatus->_isPaused = true;
    pauseUnitActions();
}

void LayerInGame::pauseUnitActions() {
    if (_playerUnit != nullptr) {
        _playerUnit->willPauseGame();
    }
    for (const auto& [type, unit] : _units) {
        unit->willPauseGame();
    }
}

void LayerInGame::resumeUnitActions() {
    if (_playerUnit != nullptr) {
        _playerUnit->willResumeGame();
    }
    for (const auto& [type, unit] : _units) {
        unit->willResumeGame();
    }
}

void LayerInGame::OnResume() {
    // Undoes pauseUnitActions only; _isPaused is not touched here, and update stays halted until
    // that flag is cleared.
    resumeUnitActions();
}

// ---- Messages ---------------------------------------------------------------------------------------

bool LayerInGame::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    if (message == nullptr) {
        return false;
    }
    if (SceneBase* scene = MyApplication::GetCurrentScene()) {
        // An open popup sees the message first, and one that it takes goes no further. What is
        // left passes through the base class and is then sorted by its id, which is what makes the
        // casts to the two message types valid.
        if (scene->PopupHandleMessage(message)) {
            return false;
        }
    }
    LayerBase::HandleMessage(message);
    if (isNotifyCommon(message)) {
        return handleCommonMessage(static_cast<const ActionGame::NotifyCommonMessage&>(*message));
    }
    if (isNotifyTutorial(message)) {
        return handleTutorialMessage(message);
    }
    return false;
}

bool LayerInGame::handleCommonMessage(const ActionGame::NotifyCommonMessage& message) {
    const Util::Array<Util::Variant>& args = message.m_Args;
    if (message.m_Text == "skill_level_is_changed") {
        // A known text counts as handled even when its arguments are too few; nothing is done
        // then. The same holds for the other texts below that need arguments.
        if (args.Size() >= 1) {
            skillLevelChanged(static_cast<UpgradeName>(args[0].GetInt()));
        }
        return true;
    }
    if (message.m_Text == "trigger_by_button") {
        if (args.Size() >= 3) {
            // The four numbers are the area's origin x and y, then its width and height.
            const Math::float4 area = args[2].GetFloat4();
            processTriggerByButton(args[0].GetInt(), args[1].GetString(),
                                   engine::Rect(area.x, area.y, area.z, area.w));
        }
        return true;
    }
    if (message.m_Text == "portal_action_end") {
        if (args.Size() >= 1) {
            portalActionEnded(args[0].GetInt());
        }
        return true;
    }
    if (message.m_Text == "add_spell_points") {
        const int count = args.Size() >= 1 ? args[0].GetInt() : 0;
        // Each round grants one full item's worth of points and queues its own banner, so a count
        // of 3 gives three of both.
        for (int i = 0; i < count; ++i) {
            gotItemSpellPoint();
        }
        return true;
    }
    return false;
}

void LayerInGame::skillLevelChanged(UpgradeName name) {
    std::shared_ptr<UpgradeInfo> info = env()->upgradeManager()->getUpgradeInfo(name);
    if (info == nullptr) {
        return;
    }
    // Upgrades and spells are compared by number. The range test lets through only the upgrades
    // that are spells; others just refresh the button at the end.
    const int spell = static_cast<int>(info->name);
    if (spell >= SPELL_NAME_FREEZE && spell <= SPELL_NAME_REWIND && _spellControl != nullptr) {
        // Freeze too: a freeze bought during the stage must unlock its button.
        _spellControl->resetSpell(env()->spellManager()->getSpellIndex(spell));
    }
    if (spell == SPELL_NAME_FREEZE && _playerUnit != nullptr) {
        // Level 1 keeps the normal length. With an increment of 0.25, level 3 gives 1 + 0.25 * 2 =
        // 1.5 times that.
        _playerUnit->setDirectionLaserScaleX(1.0f + info->increment * static_cast<float>(info->level - 1));
    }
    updateSpellSettingButton();
}

void LayerInGame::portalActionEnded(int resType) {
    // A special portal is hidden again when its trip is over, ready for the next rescue. Ordinary
    // portals match neither type and stay visible.
    if (resType == PORTAL_TYPE_TUTORIAL && _tutorialPortal != nullptr) {
        _tutorialPortal->showPortal(false, engine::Vec2(0.0f, 0.0f));
    } else if (resType == PORTAL_TYPE_SPELL && _spellPortal != nullptr) {
        _spellPortal->showPortal(false, engine::Vec2(0.0f, 0.0f));
    }
}

bool LayerInGame::handleTutorialMessage(const std::shared_ptr<Messaging::Message>& message) {
    const auto& tutorial = static_cast<const ActionGame::NotifyTutorialMessage&>(*message);
    if (tutorial.m_Text == "SET_CHARACTER_POS_FROM_NEUTRAL_OBJECT") {
        setCharacterPosFromNeutralObject(message);
        return true;
    }
    if (tutorial.m_Text == "CHECK_INGAME_TUTORIAL") {
        checkInGameTutorials();
        return true;
    }
    if (tutorial.m_Text == "SHOW_SPELL_SETTING_POPUP") {
        onButtonSpellSetting();
        return true;
    }
    if (tutorial.m_Text == "SHOW_COMMON_MESSAGE") {
        const std::string key = tutorial.m_Args.Size() >= 1 ? tutorial.m_Args[0].GetString() : std::string();
        addReservedCommonMessage(IN_GAME_MESSAGE_TUTORIAL, ResourceManager::GetUiString(key));
        // The step is reported as done as soon as the message is queued; the tutorial does not
        // wait for the banner to appear.
        TutorialManager::PostTutorialStepEndMessage("SHOW_COMMON_MESSAGE");
        return true;
    }
    return false;
}

bool LayerInGame::processTriggerByButton(int unitId, const std::string& triggerKey,
                                         const engine::Rect& area) {
    if (triggerKey.empty()) {
        return false;
    }
    if (triggerKey == kTriggerKeyCheckPoint) {
        // The centre of the button's area becomes the place where rescued players arrive: an
        // origin of (100, 200) and a size of 40 by 60 give (120, 230).
        moveSpecialPortalsTo(
            engine::Vec2(area.origin.x + area.size.width / 2.0f, area.origin.y + area.size.height / 2.0f));
        const auto range = _units.equal_range(OBJECT_TYPE_BUTTON);
        for (auto it = range.first; it != range.second; ++it) {
            // Every other check point is reset, so only the one pressed last stays active. The
            // cast holds because createUnit builds each unit of the button type as a
            // CButtonObstacle.
            if (it->second->getTriggerKey() == kTriggerKeyCheckPoint && it->second->getId() != unitId) {
                std::static_pointer_cast<CButtonObstacle>(it->second)->resetButton();
            }
        }
        return true;
    }
    // The text may stand anywhere in the key, not just at its start. The key is passed on to the
    // scene as a message of its own; handleCommonMessage does not know that text, so this layer
    // does not react to it again.
    if (triggerKey.find(kTriggerKeyTutorialRegion) != std::string::npos) {
        auto trigger = ActionGame::NotifyCommonMessage::Create();
        trigger->m_Text.SetCharPtr("TRIGGER");
        trigger->m_Args.Append(Util::Variant(triggerKey));
        MyApplication::SendSceneMessage(std::shared_ptr<Messaging::Message>(trigger));
        return true;
    }
    return false;
}

void LayerInGame::moveSpecialPortalsTo(const engine::Vec2& destination) {
    if (_spellPortal != nullptr) {
        _spellPortal->setDestinationPosition(destination);
    }
    if (_tutorialPortal != nullptr) {
        _tutorialPortal->setDestinationPosition(destination);
    }
}

void LayerInGame::setCharacterPosFromNeutralObject(std::shared_ptr<Messaging::Message> message) {
    const auto& tutorial = static_cast<const ActionGame::NotifyTutorialMessage&>(*message);
    // A wrong count of arguments or an unknown key stops the game, because the tutorial step could
    // not be finished and would never report its end.
    if (tutorial.m_Args.Size() != 1) {
        GameStop::Stop("SET_CHARACTER_POS_FROM_NEUTRAL_OBJECT needs exactly one trigger key");
        return;
    }
    const std::string key = tutorial.m_Args[0].GetString();
    std::shared_ptr<CUnitBase> neutral;
    const auto range = _units.equal_range(OBJECT_TYPE_NEUTRAL_OBJECT);
    // The loop ends at the first object with a matching key, so with duplicates the later ones are
    // not used.
    for (auto it = range.first; it != range.second && neutral == nullptr; ++it) {
        if (it->second->getTriggerKey() == key) {
            neutral = it->second;
        }
    }
    if (neutral == nullptr || neutral->getObjectInfo() == nullptr ||
        neutral->getObjectInfo()->points.empty()) {
        GameStop::Stop("no neutral object with the trigger key '" + key + "'");
        return;
    }
    // The object's first point becomes the new start. The player, the destination of the rescue
    // portals and the start point unit all move with it, so that a later rescue does not send the
    // player back to the old start.
    _startPosition = neutral->getObjectInfo()->points.front();
    if (_playerFakeRoot != nullptr) {
        _playerFakeRoot->setPosition(_startPosition);
    }
    moveSpecialPortalsTo(_startPosition);
    const auto start = _units.find(OBJECT_TYPE_START_POINT);
    if (start != _units.end()) {
        start->second->setPosition(_startPosition);
    }
    // The camera and the minimap are refreshed here because update may be halted at this moment
    // and would not do it. The end of the step is posted last, when everything is in place.
    updateTilemap();
    if (InGameMinimap* minimap = this->minimap()) {
        minimap->update(false);
    }
    TutorialManager::PostTutorialStepEndMessage("SET_CHARACTER_POS_FROM_NEUTRAL_OBJECT");
}

// ---- For the tutorial engine and the units ----------------------------------------------------------

void LayerInGame::resetCharacterMovement() {
    // The stick is freed before the player is halted, so a finger that is still down cannot set
    // the player moving again.
    if (_joystick != nullptr) {
        _joystick->setTouchId(-1, engine::Vec2(0.0f, 0.0f));
    }
    stopPlayer();
}

void LayerInGame::setTopUiVisible(bool visible) {
    if (_statusBar == nullptr) {
        return;
    }
    _statusBar->setMinimapVisible(visible);
    _statusBar->setTimeBoardVisible(visible);
    _statusBar->setStarGageVisible(visible);
}

void LayerInGame::setPauseButtonVisible(bool visible) {
    if (engine::Node* pause = m_RootNode->getChildByName("node_pause_btn")) {
        pause->setVisible(visible);
    }
}

void LayerInGame::setReplayVideoButtonVisible(bool visible) {
    if (_replayVideoNode != nullptr) {
        _replayVideoNode->setVisible(visible);
    }
}

void LayerInGame::setOpacityZeroToAllCheckPoints() {
    const auto range = _units.equal_range(OBJECT_TYPE_BUTTON);
    for (auto it = range.first; it != range.second; ++it) {
        // Only the picture disappears: the buttons stay in _units, so they can still be touched
        // and still move the rescue point.
        if (it->second->getTriggerKey() == kTriggerKeyCheckPoint && it->second->getCsb() != nullptr) {
            it->second->getCsb()->getNode()->setOpacity(0);
        }
    }
}

void LayerInGame::updateRemainedSpellTimeGage(int slot, float percent) {
    // Called back by the spell control with the time left for a held spell, as registered in
    // startGame; the gauge is drawn on the player's kit.
    if (_playerKit != nullptr) {
        _playerKit->setSpellGagePercentage(slot, percent);
    }
}
