/*
 * Builds and runs the idle-battle hub: it loads the layout, creates the battle and popup panes,
 * then steps the battle frame by frame. Control goes from createScene through create and init;
 * once the scene transition has ended, a delayed realInit builds the rest and schedules startGame,
 * which turns on update. The panes find one another through the shared GameDetails record, where
 * fileNewPane enters them, and the destructor takes this hub's entries out again through
 * forgetPanes. init refuses a layout that lacks a listed node, which lets later code use those
 * nodes without null tests.
 */
#include "idle_battle/scenes/CGamePlayScene.h"

#include "app/ApplicationHost.h"
#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/CItemDragStatus.h"
#include "idle_battle/model/CStringTable.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/scenes/CHubSlotExchange.h"
#include "idle_battle/scenes/CIdleSceneRoad.h"
#include "idle_battle/scenes/CIntroScene.h"
#include "idle_battle/screens/CAchievementScene.h"
#include "idle_battle/screens/CCharacterDetailScene.h"
#include "idle_battle/screens/CCharacterScene.h"
#include "idle_battle/screens/CDroppedItemScene.h"
#include "idle_battle/screens/CEnemyScene.h"
#include "idle_battle/screens/CEnhancementScene.h"
#include "idle_battle/screens/CInvenDoubleTapScene.h"
#include "idle_battle/screens/CInventoryMenuScene.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CItemInfoScene.h"
#include "idle_battle/screens/CPreloadedResourceScene.h"
#include "idle_battle/screens/CRelicInventoryScene.h"
#include "idle_battle/screens/CRepeatQuestScene.h"
#include "idle_battle/screens/CSettingsScene.h"
#include "idle_battle/screens/CSkillScene.h"
#include "idle_battle/screens/CStashScene.h"
#include "idle_battle/screens/CTextPopupScene.h"
#include "ui/CSpriteAnimation.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Counted from the end of realInit, the loading gauge runs from 1 to 2 seconds and the game starts
// at 3. The start delay must stay at or above the sum of the first two values, or the gauge would
// be hidden before it is full.
constexpr float kFillGaugeDelay = 1.0f;
constexpr float kFillGaugeSeconds = 1.0f;
constexpr float kStartGameDelay = 3.0f;
constexpr float kLoadingTurnSeconds = 1.5f;
constexpr float kMenuLabelDrop = 25.0f;
constexpr int kMenuLabelOutline = 3;
const engine::Vec2 kAlarmOffset(29.0f, 31.0f);
const engine::Vec2 kFirstAdsSkillOffset(25.0f, -29.0f);
// The gauge's indicators sit this far above and below the bar's middle.
constexpr float kChaosIndicatorRaise = 9.0f;
constexpr float kChaosTimeIndicatorDrop = 10.0f;
// The picture-book tutorials and the centre texts by type, named as the tutorial viewer and the
// centre-text layer name them; the hub reaches both through those screens, so it reads neither.
[[maybe_unused]] const std::array<std::string, 4> kTutorialNames = {"gameplay", "inventory", "chaos",
                                                                    "enchant"};
[[maybe_unused]] const std::array<std::string, 12> kCentreTextNames = {
    "awsome",  "boohoo", "cheerup", "cool", "good",  "great",
    "ohmygod", "oops",   "perfect", "boss", "clear", "defeat"};

// Every node the hub looks up; the set-up refuses a layout that lacks one.
const char* const kMenus[] = {"disconnection_reward",
                              "chaos_portal",
                              "chaos_portal_exit",
                              "inven_main_menu",
                              "achievement",
                              "inventory",
                              "store",
                              "settings",
                              "ads_menu"};
// A name can stand in several lists, as chaos_stone does for a sprite and a label, because each
// kind of node has its own lookup.
const char* const kSprites[] = {"disconnection_reward_effect",
                                "chaos_stone",
                                "inven_capacity",
                                "chaos_gage_bg",
                                "chaos_gage_top_bg",
                                "chaos_gage_indicator",
                                "chaos_gage_time_indicator",
                                "alarm_achievement",
                                "ads_sprite",
                                "shiny_fragment",
                                "dark_soul_stone",
                                "loading",
                                "intro_loading_bg",
                                "intro_title",
                                "intro_bg",
                                "exp_bg",
                                "hp_bg",
                                "stage_bg"};
const char* const kLabels[] = {"stage",
                               "level",
                               "exp",
                               "total_hp",
                               "chaos_stone",
                               "inven_capacity",
                               "inven_tooltip",
                               "last_gpg_save_time",
                               "shiny_fragment",
                               "dark_soul_stone",
                               "loading_status",
                               "achievement",
                               "inventory",
                               "store",
                               "settings"};
const char* const kProgressBars[] = {"exp_progress", "total_hp_progress", "chaos_gage_progress",
                                     "intro_loading_progress"};
// Each name here serves three lookups in initMenu: the menu, the label of the same name and the
// text key made with title_ in front, so a new entry needs all three.
const char* const kMainMenus[] = {"achievement", "inventory", "store", "settings"};

// The hub files itself on the road, so that the intro leads here without knowing it.
const bool kOnRoad = [] {
    // This runs while the program's statics are set up, before a hub exists, so the factory
    // captures nothing and calls the static createScene.
    CIdleSceneRoad::setFactory(CGamePlayScene::kRecordName, [] { return CGamePlayScene::createScene(); });
    return true;
}();

// Returns a copy because the fallback is a temporary, and a reference to it would dangle. Without
// a string table the caller gets an empty text.
std::string tableText(enTableType table, const std::string& key) {
    CStringTable* strings = CEnv::getInstance()->getStringTable();
    return strings != nullptr ? strings->getString(table, key) : std::string();
}

} // namespace

engine::Scene* CGamePlayScene::createScene() {
    CGamePlayScene* hub = create();
    if (hub == nullptr) {
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    // The hub comes back autoreleased, so it has to be added to the scene here, before the pool
    // drains, to stay alive.
    scene->addChild(hub);
    return scene;
}

CGamePlayScene* CGamePlayScene::create() {
    auto* hub = new (std::nothrow) CGamePlayScene();
    if (hub == nullptr) {
        return nullptr;
    }
    if (!hub->init()) {
        // Not yet autoreleased, the hub is still owned here and is deleted directly. The
        // destructor therefore has to cope with a hub whose init stopped halfway, where
        // _gameDetails may still be null.
        delete hub;
        return nullptr;
    }
    hub->autorelease();
    return hub;
}

CGamePlayScene::CGamePlayScene() = default;

CGamePlayScene::~CGamePlayScene() {
    // A check still running must not write into a hub that is gone.
    if (_networkThread.joinable()) {
        _networkThread.join();
    }
    for (engine::Action* action : {_tooltipBgAction, _tooltipLabelAction}) {
        if (action != nullptr) {
            action->release();
        }
    }
    if (_adsFlight != nullptr) {
        if (engine::Sprite* ads = getSprite("ads_sprite")) {
            // Stopping comes before the release: stopAction needs a pointer that is still valid,
            // and the sprite should not go on running an action the hub has given up.
            ads->stopAction(_adsFlight);
        }
        _adsFlight->release();
    }
    for (engine::Action* action : _decompositionActions) {
        action->release();
    }
    // The entries are cleared while _paneLives still exists, since forgetPanes uses it to tell
    // this hub's panes from others. The slot exchange goes afterwards, with the members, and its
    // own destructor makes the drag status forget the panes.
    forgetPanes();
}

bool CGamePlayScene::init() {
    if (!CBaseGPGScene::init() || !loadLayoutRecords(kRecordName) || !hasAllNodes()) {
        return false;
    }
    _needServerUpdateTimeCheck = false;
    _gameStatus = CEnv::getInstance()->getGameStatus();
    if (_gameStatus == nullptr || _gameStatus->_gameDetails == nullptr) {
        GameStop::Stop("the hub has no game status");
        return false;
    }
    _gameDetails = _gameStatus->_gameDetails.get();
    // Filed here and not in realInit, so the record leads to the hub before a pane is created.
    _gameDetails->hubScene = this;
    // Starts the bar at the intro's maximum; fillProgressGaugeFull later runs it from the same
    // value to 100, so changing only one of the two would make the bar jump.
    getProgressTimer("intro_loading_progress")->setPercentage(CIntroScene::maxProgressPercentage);
    getLabel("loading_status")->setString(tableText(TABLE_GAME_LOADING, "apply_game_data"));
    getSprite("alarm_achievement")->setPosition(getMenu("achievement")->getPosition() + kAlarmOffset);
    getLabel("last_gpg_save_time")->setPosition(CEnv::getInstance()->getScreenPos(engine::Vec2(1.0f, 0.0f)));
    return true;
}

// Checks the nodes kind by kind and remembers only the last name that failed, so with several
// nodes absent the stop message shows one of them. A node that later code looks up without a null
// test has to be covered here.
bool CGamePlayScene::hasAllNodes() const {
    std::string missing;
    for (const char* name : kMenus) {
        if (getMenu(name) == nullptr) {
            missing = std::string("menu ") + name;
        }
    }
    for (const char* name : kSprites) {
        if (getSprite(name) == nullptr) {
            missing = std::string("sprite ") + name;
        }
    }
    for (const char* name : kLabels) {
        if (getLabel(name) == nullptr) {
            missing = std::string("label ") + name;
        }
    }
    for (const char* name : kProgressBars) {
        if (getProgressTimer(name) == nullptr) {
            missing = std::string("gauge ") + name;
        }
    }
    for (const char* name : {"disconnection_reward_base_layer", "inventory_base_layer"}) {
        if (getLayer(name) == nullptr) {
            missing = std::string("layer ") + name;
        }
    }
    for (const char* name : {"slot_target_ani", "start_slot_ani"}) {
        if (getSpriteAnimation(name) == nullptr) {
            missing = std::string("sprite animation ") + name;
        }
    }
    if (getScale9Sprite("inven_tooltip_bg") == nullptr) {
        missing = "nine-patch inven_tooltip_bg";
    }
    if (!missing.empty()) {
        GameStop::Stop("the hub's layout has no " + missing);
        return false;
    }
    return true;
}

void CGamePlayScene::onEnterTransitionDidFinish() {
    CBaseGPGScene::onEnterTransitionDidFinish();
    scheduleOnce([this](float) { realInit(); }, kRealInitDelay, "real_init");
}

// Reads a whole number from a detail entry of the layout. strtol stops at the first character that
// does not fit, so "12px" gives 12, while "px" leaves end at the start and gives 0, as an empty
// text does.
int CGamePlayScene::zOrderOf(const std::string& key) const {
    const std::string text = getGameDetailInfo(key);
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    return text.empty() || end == text.c_str() ? 0 : static_cast<int>(value);
}

void CGamePlayScene::realInit() {
    // buildBattleNodes empties _hubNodes and fills it again, and showBattlePanes then adds the
    // quest pane to it, so swapping the two calls would lose that pane from the list.
    buildBattleNodes();
    showBattlePanes();
    getMenu("inven_main_menu")->setLocalZOrder(zOrderOf("zorder_inventory_main_menu"));
    getLayer("inventory_base_layer")->setLocalZOrder(zOrderOf("zorder_inventory_base_layer"));

    // The character model's ability operations have nothing to compute yet, and the hub holds no
    // character of its own; the enhancement data is the only model step with a body.
    CEnhancementScene::initEnhancementData();
    // Delayed stage work that still carries the earlier number no longer matches after this and
    // does nothing.
    ++_gameDetails->common.stageSequence;

    loadPopupScenes();
    if (auto* doubleTap = fileNewPane<CInvenDoubleTapScene>(
            "inven_double_tap", [] { return CInvenDoubleTapScene::create(); },
            zOrderOf("zorder_inven_double_tap_scene"), &GameDetails::invenDoubleTapScene)) {
        doubleTap->setVisible(false);
    }
    initUnityAdsVariables();
    initMenu();
    if (ApplicationHost* host = ApplicationHost::getInstance()) {
        host->setGameSceneInited(true);
    }
    initDecompositionResultUI();
    if (CCharacterDetailScene* detail = live(_gameDetails->characterDetailScene)) {
        detail->reloadDetailInfo();
    }
    getSprite("loading")->runAction(
        engine::RepeatForever::create(engine::RotateBy::create(kLoadingTurnSeconds, 360.0f)));
    const int slotZ = zOrderOf("zorder_slot_target_ani");
    for (const char* name : {"slot_target_ani", "start_slot_ani"}) {
        getSpriteAnimation(name)->getNode()->setLocalZOrder(slotZ);
        getSpriteAnimation(name)->setVisible(false);
    }
    // This has to follow the pane creation, because the drag status takes the pane pointers out of
    // the game details when its init is called. The hub keeps the exchange alive; the drag status
    // holds only a plain pointer to it.
    if (_gameStatus->_itemDragStatus != nullptr) {
        _slotExchange = std::make_unique<CHubSlotExchange>(*this);
        _gameStatus->_itemDragStatus->init(_slotExchange.get());
    }
    engine::TextureCache::getInstance()->removeUnusedTextures();

    scheduleOnce([this](float) { fillProgressGaugeFull(kFillGaugeSeconds); }, kFillGaugeDelay, "fill_gauge");
    getLabel("loading_status")->setString(tableText(TABLE_GAME_LOADING, "create_game_scene"));
    scheduleOnce([this](float) { startGame(); }, kStartGameDelay, "start_game");
}

void CGamePlayScene::buildBattleNodes() {
    // The three nodes stack as menu over effect over base layer: with a configured order of 100
    // they get 100, 99 and 98.
    const int rewardZ = zOrderOf("zorder_disconnection_reward_menu");
    getMenu("disconnection_reward")->setLocalZOrder(rewardZ);
    getSprite("disconnection_reward_effect")->setLocalZOrder(rewardZ - 1);
    getLayer("disconnection_reward_base_layer")->setLocalZOrder(rewardZ - 2);

    for (const char* name : {"stage", "level"}) {
        getLabel(name)->enableShadow(engine::Color4B(0, 0, 0, 64), engine::Size(3.0f, -3.0f), 0);
    }
    for (const char* name : {"exp", "total_hp"}) {
        getLabel(name)->enableShadow(engine::Color4B(128, 128, 128, 128), engine::Size(1.0f, -1.0f), 0);
    }

    engine::Sprite* gaugeBg = getSprite("chaos_gage_bg");
    getSprite("chaos_gage_top_bg")->setPosition(gaugeBg->getPosition());
    CProgressTimer* gauge = getProgressTimer("chaos_gage_progress");
    // The gauge moves first because the box read next is derived from its position; both indicator
    // bases would otherwise belong to the old place.
    gauge->setPosition(gaugeBg->getPosition());
    const engine::Rect box = gauge->getBoundingBox();
    // For a box with its left edge at 100, its bottom at 600 and a height of 20, the middle is
    // 610, so this base is (100, 619) and the time indicator's is (100, 600).
    _chaosIndicatorBase =
        engine::Vec2(box.origin.x, box.origin.y + box.size.height / 2.0f + kChaosIndicatorRaise);
    _chaosTimeIndicatorBase =
        engine::Vec2(box.origin.x, box.origin.y + box.size.height / 2.0f - kChaosTimeIndicatorDrop);
    _chaosGaugeWidth = box.size.width;

    getScale9Sprite("inven_tooltip_bg")->setLocalZOrder(zOrderOf("zorder_inven_tooltip"));

    // Clearing first keeps a node from being listed twice if the build runs again.
    _hubMenus.clear();
    for (const char* name : {"achievement", "inventory", "store", "settings", "chaos_portal"}) {
        _hubMenus.push_back(getMenu(name));
    }
    _hubNodes.clear();
    for (const char* name : {"level", "achievement", "inventory", "store", "settings", "exp", "total_hp",
                             "chaos_stone", "inven_capacity", "stage"}) {
        _hubNodes.push_back(getLabel(name));
    }
    for (const char* name : {"exp_bg", "hp_bg", "chaos_stone", "inven_capacity", "stage_bg"}) {
        _hubNodes.push_back(getSprite(name));
    }
    _hubProgressBars = {getProgressTimer("exp_progress"), getProgressTimer("total_hp_progress")};
}

void CGamePlayScene::showBattlePanes() {
    fileNewPane<CPreloadedResourceScene>(
        "preloaded_resource", [] { return CPreloadedResourceScene::create(); }, -1,
        &GameDetails::preloadedResourceScene);
    fileNewPane<CEnemyScene>(
        "enemy", [] { return CEnemyScene::create(); }, zOrderOf("zorder_enemy_scene"),
        &GameDetails::enemyScene);
    // fileNewPane gives null when the pane cannot be made, so the follow-up step is tied to its
    // result. With the background's corner at (40, 500) the first skill goes to (65, 471).
    if (auto* skill = fileNewPane<CSkillScene>(
            "skill", [] { return CSkillScene::create(); }, zOrderOf("zorder_skill_scene"),
            &GameDetails::skillScene)) {
        skill->setFirstAdsSkillPosition(getSprite("hp_bg")->getBoundingBox().origin + kFirstAdsSkillOffset);
    }
    fileNewPane<CTextPopupScene>(
        "text_popup", [] { return CTextPopupScene::create(); }, zOrderOf("zorder_text_popup_scene"),
        &GameDetails::textPopupScene);
    if (auto* quest = fileNewPane<CRepeatQuestScene>(
            "repeat_quest", [] { return CRepeatQuestScene::create(); }, zOrderOf("zorder_repeat_quest_scene"),
            &GameDetails::repeatQuestScene)) {
        _hubNodes.push_back(quest);
    }
    fileNewPane<CDroppedItemScene>(
        "dropped_item", [] { return CDroppedItemScene::create(); }, zOrderOf("zorder_dropped_item_scene"),
        &GameDetails::droppedItemScene);
}

void CGamePlayScene::loadPopupScenes() {
    const int related = zOrderOf("zorder_inven_related_scene");
    // A braced list is evaluated left to right, so the panes are created in the order written,
    // five of them with the same z-order. An entry is null when its pane could not be made.
    std::vector<CBasePopupScene*> panes = {
        fileNewPane<CInventoryMenuScene>(
            "inventory_menu_scene", [] { return CInventoryMenuScene::create(); },
            zOrderOf("zorder_inventory_menu_scene"), &GameDetails::inventoryMenuScene),
        fileNewPane<CInventoryScene>(
            "inventory", [] { return CInventoryScene::create(); }, related, &GameDetails::inventoryScene),
        fileNewPane<CRelicInventoryScene>(
            "relic_inventory", [] { return CRelicInventoryScene::create(); }, related,
            &GameDetails::relicInventoryScene),
        fileNewPane<CCharacterDetailScene>(
            "character_detail", [] { return CCharacterDetailScene::create(); }, related,
            &GameDetails::characterDetailScene),
        fileNewPane<CEnhancementScene>(
            "enhancement", [] { return CEnhancementScene::create(); }, related,
            &GameDetails::enhancementScene),
        fileNewPane<CStashScene>(
            "stash", [] { return CStashScene::create(); }, related, &GameDetails::stashScene),
        fileNewPane<CItemInfoScene>(
            "item_info", [] { return CItemInfoScene::create(); }, zOrderOf("zorder_item_info_scene"),
            &GameDetails::itemInfoScene),
        fileNewPane<CAchievementScene>(
            "achievement", [] { return CAchievementScene::create(); }, zOrderOf("zorder_achievement_scene"),
            &GameDetails::achievementScene),
        fileNewPane<CSettingsScene>(
            "settings", [] { return CSettingsScene::create(); }, zOrderOf("zorder_settings_scene"),
            &GameDetails::settingsScene),
    };
    for (CBasePopupScene* pane : panes) {
        if (pane != nullptr) {
            pane->setVisible(false);
        }
    }
}

void CGamePlayScene::initMenu() {
    for (const char* name : kMainMenus) {
        engine::Label* label = getLabel(name);
        label->setPosition(getMenu(name)->getPosition() - engine::Vec2(0.0f, kMenuLabelDrop));
        label->enableOutline(engine::Color4B(255, 255, 255, 255), kMenuLabelOutline);
        label->setString(tableText(TABLE_COMMON, std::string("title_") + name));
    }
}

void CGamePlayScene::fillProgressGaugeFull(float duration) {
    getProgressTimer("intro_loading_progress")
        ->startTimer(duration, CIntroScene::maxProgressPercentage, 100.0f);
}

void CGamePlayScene::startGame() {
    // The battle clock starts only here: until scheduleUpdate the engine does not call update, so
    // no play time passes behind the loading screen.
    scheduleUpdate();
    _started = true;
    getProgressTimer("intro_loading_progress")->setVisible(false);
    for (const char* name : {"intro_loading_bg", "intro_title", "intro_bg"}) {
        getSprite(name)->setVisible(false);
    }
    getLabel("loading_status")->setVisible(false);
}

void CGamePlayScene::update(float dt) {
    // Read once: the scheduler's limit does not change while the game runs.
    static const float maxInterval = CEnv::getMaxInterval();
    // A requested check is taken up even while an earlier wait lasts, and lowering the flag first
    // makes one request start one check.
    if (_needServerUpdateTimeCheck) {
        _needServerUpdateTimeCheck = false;
        startNetworkCheck();
    }
    // While the network is awaited the battle stands still, and the play time and save timer do
    // not advance either.
    if (_waitingForNetwork) {
        return;
    }
    // A long frame is cut to the limit, so a stall of 2 seconds under a limit of 0.1 moves the
    // battle on by 0.1 and nothing leaps ahead.
    const float t = std::min(dt, maxInterval);
    _autoGpgSaveTimer += t;
    autoSaveGameToGPG();
    if (CDroppedItemScene* dropped = live(_gameDetails->droppedItemScene)) {
        dropped->update(t);
    }
    _playTime += t;
    // Both checks come before the panes step, so what a step changes is judged here on the next
    // frame.
    checkGameClear();
    checkGameOver();
    stepBattlePanes(t);
    if (_gameDetails->isEnemyHpChanged) {
        updateTotalHp();
    }
    if (_gameDetails->common.isLevelLabelChanged) {
        _gameDetails->common.isLevelLabelChanged = false;
        getLabel("level")->setString("");
    }
    // Lowered after the panes have stepped, so that they can still see the flag within this frame.
    _gameDetails->common.isDisplayChanged = false;
    stepAdsMenu(t);
}

void CGamePlayScene::stepBattlePanes(float t) {
    // Only the enemies depend on the play state; characters and skills go on stepping in the other
    // states.
    if (_gameStatus->_playState == kPlayStatePlaying) {
        if (CEnemyScene* enemy = live(_gameDetails->enemyScene)) {
            enemy->update(t);
        }
    }
    if (_characterScene != nullptr) {
        _characterScene->update(t);
    }
    if (CSkillScene* skill = live(_gameDetails->skillScene)) {
        skill->update(t);
    }
}

void CGamePlayScene::updateTotalHp() {
    GameDetails& details = *_gameDetails;
    details.currentEnemyHp = BigInteger::MiniatureZero;
    for (const EnemyDetail* enemy : details.enemies) {
        if (enemy != nullptr) {
            details.currentEnemyHp.add(enemy->currentHp, true);
        }
    }
    // An empty lineup has no hit points; its bar is empty, and no amount overfills it.
    const float ratio = std::clamp(details.currentEnemyHp.ratio(details.totalEnemyHp), 0.0f, 1.0f);
    getProgressTimer("total_hp_progress")->setRatio(ratio);
    char text[256];
    // The percentage is the clamped ratio, so it agrees with the bar: 0.4567 prints as 45.67%.
    // snprintf cuts a text that would not fit instead of writing past the buffer.
    std::snprintf(text, sizeof(text), "%s / %s (%.2f%%)", details.currentEnemyHp.text.c_str(),
                  details.totalEnemyHp.text.c_str(), ratio * 100.0f);
    getLabel("total_hp")->setString(text);
}

void CGamePlayScene::onExit() {
    // The panes are hidden before the base class handles the exit. _gameDetails needs no test
    // here, since create only returns a hub whose init has set it.
    hidePanes();
    CBaseGPGScene::onExit();
}

void CGamePlayScene::hidePanes() {
    GameDetails& d = *_gameDetails;
    // The enhancement pane stays as it is.
    const std::vector<engine::Node*> panes = {live(d.enemyScene),
                                              live(d.skillScene),
                                              live(d.textPopupScene),
                                              live(d.repeatQuestScene),
                                              nullptr,
                                              live(d.inventoryScene),
                                              live(d.achievementScene),
                                              live(d.settingsScene),
                                              live(d.relicInventoryScene),
                                              live(d.characterDetailScene),
                                              live(d.itemInfoScene),
                                              live(d.stashScene),
                                              live(d.droppedItemScene),
                                              live(d.invenDoubleTapScene),
                                              live(d.preloadedResourceScene),
                                              live(d.inventoryMenuScene)};
    if (_characterScene != nullptr) {
        _characterScene->setVisible(false);
    }
    for (engine::Node* pane : panes) {
        if (pane != nullptr) {
            pane->setVisible(false);
        }
    }
}

CBasePopupScene* CGamePlayScene::showPopup(const std::string& name,
                                           const CBasePopupScene::PopupFactory& factory, int zOrder) {
    // In contrast to fileNewPane, this method itself enters nothing in _paneLives or the game
    // details, so a caller that needs the popup later has to keep the result.
    return CBasePopupScene::showPopupScene(this, name, factory, zOrder, false);
}

void CGamePlayScene::forgetPanes() {
    if (_gameDetails == nullptr) {
        return;
    }
    GameDetails& d = *_gameDetails;
    // The panes go with the hub; the record must not lead the next hub, or a pane, to them.
    auto forget = [this](auto*& slot) {
        // Membership in _paneLives shows that this hub filed the pane. If a next hub has already
        // put its own pane in the slot, that one stays; the test uses the address alone and does
        // not read the pane.
        if (slot != nullptr && _paneLives.count(slot) != 0) {
            slot = nullptr;
        }
    };
    forget(d.inventoryScene);
    forget(d.relicInventoryScene);
    forget(d.characterDetailScene);
    forget(d.stashScene);
    forget(d.enhancementScene);
    forget(d.itemInfoScene);
    forget(d.enemyScene);
    forget(d.skillScene);
    forget(d.textPopupScene);
    forget(d.repeatQuestScene);
    forget(d.droppedItemScene);
    forget(d.preloadedResourceScene);
    forget(d.inventoryMenuScene);
    forget(d.achievementScene);
    forget(d.settingsScene);
    forget(d.invenDoubleTapScene);
    // Likewise a newer hub may have filed itself already, and then its entry is kept.
    if (d.hubScene == this) {
        d.hubScene = nullptr;
    }
}

// Creates a pane through the popup factory and files it in its GameDetails slot. T ties the pane's
// type to the slot's, so pairing CEnemyScene with the skillScene slot does not compile.
template <class T>
T* CGamePlayScene::fileNewPane(const std::string& name, const CBasePopupScene::PopupFactory& factory,
                               int zOrder, T* GameDetails::*slot) {
    CBasePopupScene* popup = CBasePopupScene::showPopupScene(this, name, factory, zOrder, true);
    // The cast gives null both for a popup that was not made and for one of another type; in
    // either case nothing is filed and the slot keeps its former value.
    auto* pane = dynamic_cast<T*>(popup);
    if (pane == nullptr) {
        return nullptr;
    }
    _paneLives[pane] = pane->getLifeToken();
    _gameDetails->*slot = pane;
    return pane;
}
