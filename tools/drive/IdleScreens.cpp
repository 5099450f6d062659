#include "drive/IdleScreens.h"

#include "drive/IdleHub.h"
#include "drive/IdleInventoryScreens.h"
#include "drive/IdleShowcase.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "idle_battle/model/CCharacter.h"
#include "idle_battle/model/CPreparedBigInteger.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/scenes/CGamePlayScene.h"
#include "idle_battle/scenes/CIntroScene.h"
#include "idle_battle/scenes/CLanguageSelectionScene.h"
#include "idle_battle/scenes/CLogoScene.h"
#include "idle_battle/scenes/CNoticeScene.h"
#include "idle_battle/scenes/CPrologueScene.h"
#include "idle_battle/scenes/CPurchaseScene.h"
#include "idle_battle/scenes/CVideoPlayerScene.h"
#include "idle_battle/screens/CAchievementScene.h"
#include "idle_battle/screens/CChaosPortalScene.h"
#include "idle_battle/screens/CChaosResultScene.h"
#include "idle_battle/screens/CCharacterScene.h"
#include "idle_battle/screens/CCouponScene.h"
#include "idle_battle/screens/CDecompositionResultScene.h"
#include "idle_battle/screens/CDisconnectionRewardScene.h"
#include "idle_battle/screens/CDroppedItemScene.h"
#include "idle_battle/screens/CEnemyScene.h"
#include "idle_battle/screens/CEnhancementScene.h"
#include "idle_battle/screens/CInventoryMenuScene.h"
#include "idle_battle/screens/CItemDecompositionScene.h"
#include "idle_battle/screens/CItemEnchantScene.h"
#include "idle_battle/screens/CPreloadedResourceScene.h"
#include "idle_battle/screens/CRelicEnhancementScene.h"
#include "idle_battle/screens/CRepeatQuestScene.h"
#include "idle_battle/screens/CSettingsScene.h"
#include "idle_battle/screens/CSkillScene.h"
#include "idle_battle/screens/CTextPopupScene.h"
#include "idle_battle/screens/CTutorialScene.h"
#include "idle_battle/screens/CUnityAdsScene.h"
#include "idle_battle/screens/CUnlockRelicSlotScene.h"

#include <functional>

namespace drive {

namespace {

// A popup's opening clip is well within one second of frames.
constexpr int kFramesToOpen = 60;
constexpr const char* kFirstEpisode = "idle_battle/video/ep_1_1.mp4";

engine::Node* runningScene() {
    return engine::Director::getInstance()->getRunningScene();
}

// The screen of type T that the running scene holds, or null.
template <typename T> T* runningScreen() {
    engine::Node* scene = runningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (auto* screen = dynamic_cast<T*>(child)) {
            return screen;
        }
    }
    return nullptr;
}

// Replaces home with the idle-battle screen that factory makes, as the screen before it would, and
// runs until a screen of type T is up.
template <typename T>
bool enterIdleScreen(GameHost& host, const std::string& sceneName, const CBaseScene::SceneFactory& factory,
                     int transition, std::string& error) {
    if (!host.reachHome(error) || !prepareIdleBattle(error)) {
        return false;
    }
    CBaseScene::replaceScene(nullptr, sceneName, factory, transition, CLogoScene::kCrossFadeSeconds);
    host.runUntil([] { return runningScreen<T>() != nullptr; }, kFramesToOpen);
    if (runningScreen<T>() == nullptr) {
        error = "the idle screen \"" + sceneName + "\" did not open";
        return false;
    }
    return true;
}

bool openShowcase(GameHost& host, std::string& error) {
    if (!enterIdleScreen<IdleShowcase>(
            host, IdleShowcase::kSceneName, [] { return IdleShowcase::createScene(); },
            CLogoScene::kCrossFade, error)) {
        return false;
    }
    host.runUntil([] { return false; }, kFramesToOpen);
    return true;
}

// The idle-battle framework's showcase in place of home, entered through its usual cross-fade.
GameHost::Screen idleShowcase() {
    return {"IdleShowcase", openShowcase};
}

// One of the idle battle's boot screens in place of home, entered as the screen before it would enter
// it. The screen then runs on by itself as it would in play.
template <typename T>
GameHost::Screen idleBootScreen(const std::string& name, const std::string& sceneName, int transition) {
    return {name, [sceneName, transition](GameHost& host, std::string& error) {
                return enterIdleScreen<T>(
                    host, sceneName, [] { return T::createScene(); }, transition, error);
            }};
}

// The video screen on the first episode, playing it once, entered as its caller would enter it.
GameHost::Screen idleVideoPlayer() {
    return {"CVideoPlayerScene", [](GameHost& host, std::string& error) {
                CVideoPlayerScene::setInitialVideoPath(kFirstEpisode);
                CVideoPlayerScene::setPlayOption(CVideoPlayerScene::PLAY_ONE);
                return enterIdleScreen<CVideoPlayerScene>(
                    host, "video_player", [] { return CVideoPlayerScene::createScene(); },
                    CLogoScene::kCrossFade, error);
            }};
}

// Shows the popup over parent and lets its opening run; then hands it to ready.
bool showIdlePopup(GameHost& host, CBaseScene* parent, const std::string& sceneName,
                   const CBasePopupScene::PopupFactory& factory, int zOrder, const IdlePopupReady& ready,
                   std::string& error) {
    CBasePopupScene* popup = parent != nullptr
                                 ? CBasePopupScene::showPopupScene(parent, sceneName, factory, zOrder, false)
                                 : nullptr;
    if (popup == nullptr) {
        error = "the idle popup \"" + sceneName + "\" did not open";
        return false;
    }
    popup->retain();
    host.runUntil([] { return false; }, kFramesToOpen);
    const bool done = !ready || ready(*popup, error);
    popup->release();
    return done;
}

GameDetails* gameDetails() {
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    return status != nullptr ? status->_gameDetails.get() : nullptr;
}

// A chaos run on the third stage at chaos level 3 that ran out of time, with gold and experience won.
CBasePopupScene* seededChaosResult() {
    if (GameDetails* details = gameDetails()) {
        details->chaosStage = 3;
        details->chaosLevel = 2;
        details->chaosTimeLimit = 180.0f;
        details->chaosRemainedTime = 84.75f;
        details->isTimeLimitExceeded = true;
        details->chaosGold = 61725;
        details->chaosExp = BigInteger(4938270.0);
        details->chaosRelicRewards.clear();
    }
    return CChaosResultScene::create();
}

// What 1234 offline periods earn.
CBasePopupScene* seededOfflineReward() {
    const int periods = 1234;
    CDisconnectionRewardScene::setRewardData(100 * periods, periods / 3, 6 * periods, periods, periods / 6);
    return CDisconnectionRewardScene::create();
}

// One of the panes the hub makes for itself, opened the way a player opens it, so that its way out
// leads back to the hub.
using HubPaneOpener = std::function<void(CGamePlayScene& hub, GameDetails& details)>;

GameHost::Screen hubPane(const std::string& name, const HubPaneOpener& opener) {
    return {name, [opener](GameHost& host, std::string& error) {
                if (!openIdleHub(host, error)) {
                    return false;
                }
                CGamePlayScene* hub = runningHub();
                GameDetails* details = gameDetails();
                if (hub == nullptr || details == nullptr) {
                    error = "the hub is not running";
                    return false;
                }
                opener(*hub, *details);
                host.runUntil([] { return false; }, kFramesToOpen);
                return true;
            }};
}

// --- the battle layers of the hub and the tutorial viewer --------------------------------------------

// Over the showcase no hub runs the layers' frames, so the entry does.
void runFrames(CBasePopupScene& layer) {
    layer.scheduleUpdate();
}

bool seedEnemies(CBasePopupScene& popup, std::string& error) {
    auto* enemies = dynamic_cast<CEnemyScene*>(&popup);
    if (enemies == nullptr) {
        error = "no enemy layer";
        return false;
    }
    CEnv::getInstance()->initPreparedBigInteger();
    CEnv::getInstance()->getPreparedBigInteger()->init();
    int count = 0;
    int position = 0;
    enemies->resetEnemyLineup(count, position);
    enemies->addNormalEnemyToLineup(3, ENEMY_TYPE_NONE);
    enemies->addNormalEnemyToLineup(3, ENEMY_TYPE_NONE);
    enemies->addEliteEnemyToLineup(1);
    enemies->addBossEnemyToLineup(1);
    enemies->setDeparturePosition(engine::Vec2(1210.0f, 360.0f));
    enemies->setDestinationPosition(engine::Vec2(420.0f, 360.0f));
    return true;
}

// The hub makes no character layer of its own; the battle entries add one with the five heroes, so
// that their lineups face someone.
bool seedCharacters(CBasePopupScene& popup, std::string& error);

bool showHeroes(GameHost& host, std::string& error) {
    return showIdlePopup(
        host, runningHub(), "character", [] { return CCharacterScene::create(); }, -1, seedCharacters, error);
}

// A second enemy layer over the hub's own, with a lineup of its own, in front of the heroes.
GameHost::Screen hubEnemyLineup() {
    return {"CEnemyScene", [](GameHost& host, std::string& error) {
                return openIdleHub(host, error) && showHeroes(host, error) &&
                       showIdlePopup(
                           host, runningHub(), "enemy", [] { return CEnemyScene::create(); }, -1, seedEnemies,
                           error);
            }};
}

// The hub makes its own skill bar and steps it every frame; the entry grants two boosts to that one,
// as the ad offer grants them, rather than adding a second bar that would see no grant.
GameHost::Screen hubSkillBar() {
    return {"CSkillScene", [](GameHost& host, std::string& error) {
                if (!openIdleHub(host, error) || !showHeroes(host, error)) {
                    return false;
                }
                GameDetails* details = gameDetails();
                if (details == nullptr || details->skillScene == nullptr) {
                    error = "the hub has no skill bar";
                    return false;
                }
                details->adsSkills[0] = {true, 125.0f, 0.3f};
                details->adsSkills[2] = {true, 8.0f, 0.5f};
                return true;
            }};
}

bool seedTexts(CBasePopupScene& popup, std::string& error) {
    auto* texts = dynamic_cast<CTextPopupScene*>(&popup);
    if (texts == nullptr) {
        error = "no centre-text layer";
        return false;
    }
    texts->showStageClearText();
    return true;
}

bool seedDroppedItems(CBasePopupScene& popup, std::string& error) {
    auto* items = dynamic_cast<CDroppedItemScene*>(&popup);
    if (items == nullptr) {
        error = "no dropped-items layer";
        return false;
    }
    const std::pair<enDroppedItemKind, int> loot[] = {
        {DROPPED_ITEM_GOLD, -1},  {DROPPED_ITEM_CASH, -1},     {DROPPED_ITEM_CHAOS_STONE, -1},
        {DROPPED_ITEM_RELIC, -1}, {DROPPED_ITEM_EQUIPMENT, 0}, {DROPPED_ITEM_EQUIPMENT, 2}};
    float x = 520.0f;
    for (const auto& [kind, picture] : loot) {
        if (DroppedItem* item = items->createDroppedItem(kind, picture)) {
            items->reserveItemToDrop(item, engine::Vec2(x, 300.0f));
        }
        x += 110.0f;
    }
    runFrames(popup);
    return true;
}

bool seedCharacters(CBasePopupScene& popup, std::string& error) {
    auto* characters = dynamic_cast<CCharacterScene*>(&popup);
    GameDetails* details = CEnv::getInstance()->getGameStatus()->_gameDetails.get();
    if (characters == nullptr || details == nullptr) {
        error = "no character layer";
        return false;
    }
    characters->createCharacters(engine::Vec2(200.0f, 360.0f));
    // The five heroes take part, each on its own attack rhythm.
    for (CharacterDetail* detail : details->common.characters) {
        detail->attackState = CharacterDetail::ATTACK_STATE_CHARGING;
        detail->attackDelay = 1.2f + 0.3f * static_cast<float>(detail->index);
        detail->remainedDelay = detail->attackDelay;
        detail->attackPeriod = 0.5f;
        detail->shotTime = 0.2f;
        detail->tapReduction = 0.2f;
        if (CCharacter* character = characters->getCharacter(static_cast<enCharacterType>(detail->index))) {
            character->appear();
        }
    }
    runFrames(popup);
    return true;
}

// Two boosts idle, two running: the offer is one of the idle two.
CBasePopupScene* seededAdsOffer() {
    if (GameDetails* details = gameDetails()) {
        const float remained[ADS_SKILL_COUNT] = {0.0f, 120.0f, 0.0f, 30.0f};
        for (int skill = 0; skill < ADS_SKILL_COUNT; ++skill) {
            details->adsSkills[static_cast<size_t>(skill)].remainedTime = remained[skill];
        }
    }
    return CUnityAdsScene::create();
}

// Four of ten stage clears done, paid in cash.
bool seedRepeatQuest(CBasePopupScene& popup, std::string& error) {
    auto* quest = dynamic_cast<CRepeatQuestScene*>(&popup);
    if (quest == nullptr) {
        error = "the repeat quest did not open";
        return false;
    }
    quest->setQuest(REPEAT_QUEST_STAGE_CLEARED, 10, CRepeatQuestScene::REWARD_TYPE_WHOLE_NUMBER, 50);
    quest->updateUI(true);
    quest->setQuestData(REPEAT_QUEST_STAGE_CLEARED, 4, false, false);
    return true;
}

// The hub makes its own repeat-quest panel; the entry seeds that one rather than adding a second.
GameHost::Screen hubRepeatQuest() {
    return {"CRepeatQuestScene", [](GameHost& host, std::string& error) {
                if (!openIdleHub(host, error)) {
                    return false;
                }
                GameDetails* details = gameDetails();
                if (details == nullptr || details->repeatQuestScene == nullptr) {
                    error = "the hub has no repeat quest";
                    return false;
                }
                return seedRepeatQuest(*details->repeatQuestScene, error);
            }};
}

std::vector<GameHost::Screen> makeIdleScreens() {
    std::vector<GameHost::Screen> screens = {
        idleShowcase(),
        idleBootScreen<CLogoScene>("CLogoScene", "logo", -1),
        idleBootScreen<CNoticeScene>("CNoticeScene", "notice", CLogoScene::kCrossFade),
        idleBootScreen<CPrologueScene>("CPrologueScene", "prologue", CLogoScene::kCrossFade),
        idleBootScreen<CIntroScene>("CIntroScene", "intro", CLogoScene::kCrossFade),
        idlePopupOverShowcase("CLanguageSelectionScene", "language_selection",
                              [] { return CLanguageSelectionScene::create(); }),
        idleVideoPlayer(),
        {"CGamePlayScene", openIdleHub},
        idlePopupOverHub("CPurchaseScene", CPurchaseScene::kRecordName,
                         [] { return CPurchaseScene::create(); }),
        idlePopupOverHub("CChaosPortalScene", "chaos_portal", [] { return CChaosPortalScene::create(); }),
        idlePopupOverHub("CChaosResultScene", "chaos_result", seededChaosResult),
        idlePopupOverHub("CDisconnectionRewardScene", "disconnection_reward", seededOfflineReward),
        idlePopupOverHub("CPreloadedResourceScene", "preloaded_resource",
                         [] { return CPreloadedResourceScene::create(); }),
        idlePopupOverHub("CUnlockRelicSlotScene", "unlock_relic_slot",
                         [] {
                             CUnlockRelicSlotScene::setTargetSlotIndex(2);
                             return CUnlockRelicSlotScene::create();
                         }),
        hubRepeatQuest(),
        idlePopupOverHub("CUnityAdsScene", "unity_ads", seededAdsOffer),
        idlePopupOverShowcase("CCouponScene", "coupon", [] { return CCouponScene::create(); }),
        idlePopupOverHub("CItemDecompositionScene", "item_decomposition",
                         [] { return CItemDecompositionScene::create(); }),
        idlePopupOverHub("CDecompositionResultScene", "decomposition_result",
                         [] { return CDecompositionResultScene::create(); }),
        hubPane("CAchievementScene", [](CGamePlayScene& hub, GameDetails&) { hub.procMenu("achievement"); }),
        hubPane("CSettingsScene", [](CGamePlayScene& hub, GameDetails&) { hub.procMenu("settings"); }),
        // The enhancement pane is a tab of the inventory's tab bar.
        hubPane("CEnhancementScene",
                [](CGamePlayScene& hub, GameDetails& details) {
                    hub.procMenu("inven_main_menu");
                    if (details.inventoryMenuScene != nullptr) {
                        details.inventoryMenuScene->procMenu("enhancement");
                    }
                }),
        // Nothing in play opens the item enchant popup; the driver opens it over the hub.
        idlePopupOverHub("CItemEnchantScene", CItemEnchantScene::kRecordName,
                         [] { return CItemEnchantScene::create(); }),
        // Nothing in play opens the relic enhancement; the driver opens it over the hub.
        idlePopupOverHub("CRelicEnhancementScene", "relic_enhancement",
                         [] { return CRelicEnhancementScene::create(); }),
        hubEnemyLineup(),
        hubSkillBar(),
        idlePopupOverHub(
            "CTextPopupScene", "text_popup", [] { return CTextPopupScene::create(); }, -1, seedTexts),
        idlePopupOverHub(
            "CDroppedItemScene", "dropped_item", [] { return CDroppedItemScene::create(); }, -1,
            seedDroppedItems),
        idlePopupOverHub(
            "CCharacterScene", "character", [] { return CCharacterScene::create(); }, -1, seedCharacters),
        idlePopupOverHub("CTutorialScene", "tutorial",
                         [] {
                             CTutorialScene::setTutorial(TUTORIAL_TYPE_NONE, 0, -1);
                             return CTutorialScene::create();
                         }),
    };
    for (GameHost::Screen& screen : inventoryPaneScreens()) {
        screens.push_back(std::move(screen));
    }
    return screens;
}

} // namespace

const std::vector<GameHost::Screen>& idleScreens() {
    static const std::vector<GameHost::Screen> screens = makeIdleScreens();
    return screens;
}

GameHost::Screen idlePopupOverShowcase(const std::string& name, const std::string& sceneName,
                                       const CBasePopupScene::PopupFactory& factory, int zOrder,
                                       const IdlePopupReady& ready) {
    return {name, [sceneName, factory, zOrder, ready](GameHost& host, std::string& error) {
                return openShowcase(host, error) && showIdlePopup(host, runningScreen<IdleShowcase>(),
                                                                  sceneName, factory, zOrder, ready, error);
            }};
}

GameHost::Screen idlePopupOverHub(const std::string& name, const std::string& sceneName,
                                  const CBasePopupScene::PopupFactory& factory, int zOrder,
                                  const IdlePopupReady& ready) {
    return {name, [sceneName, factory, zOrder, ready](GameHost& host, std::string& error) {
                return openIdleHub(host, error) &&
                       showIdlePopup(host, runningHub(), sceneName, factory, zOrder, ready, error);
            }};
}

} // namespace drive
