/*
 * Seeds a battle in the shared game-details record, swaps home for the idle battle's play scene
 * and waits for that scene to report its game started. The seeding fills static records and leaves
 * pointers to them in the game details, so it has to come after the idle battle is prepared and
 * before the scene is made. The running hub is looked up afresh in the scene tree whenever it is
 * needed, so no pointer to it is kept here.
 */
#include "drive/IdleHub.h"

#include "drive/IdleShowcase.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "idle_battle/model/BigInteger.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/scenes/CGamePlayScene.h"
#include "idle_battle/scenes/CLogoScene.h"

#include <array>

namespace drive {

namespace {

// The hub sets up 0.1 s after it came in and starts its battle 3 s later.
constexpr int kFramesToStartHub = 60 * 5;

// What the driver's hub shows; the records live as long as the driver.
struct SeededBattle {
    std::array<EnemyDetail, 4> enemies;
    std::array<CharacterDetail, CHARACTER_TYPE_COUNT> characters;
};

SeededBattle& seededBattle() {
    static SeededBattle battle;
    return battle;
}

BigInteger::Miniature amount(double value) {
    BigInteger::Miniature miniature;
    BigInteger::convertStringToMiniature(BigInteger(value), miniature);
    return miniature;
}

// A stage under way: four enemies of a normal lineup, one hurt, and the five characters.
void seedBattle() {
    GameDetails& details = *CEnv::getInstance()->getGameStatus()->_gameDetails;
    SeededBattle& battle = seededBattle();
    const std::array<double, 4> hitPoints = {1200.0, 1200.0, 800.0, 450.0};
    // The lists receive pointers to the same static records on every seeding, so without clearing
    // them a second opening would list each enemy twice.
    details.enemies.clear();
    details.totalEnemyHp = BigInteger::MiniatureZero;
    for (size_t i = 0; i < battle.enemies.size(); ++i) {
        EnemyDetail& enemy = battle.enemies[i];
        enemy.type = static_cast<int32_t>(i % 2);
        enemy.maxHp = amount(1200.0);
        enemy.currentHp = amount(hitPoints[i]);
        // The total counts full hit points, not those left: 4 x 1200 = 4800, while the current
        // ones come to 1200 + 1200 + 800 + 450 = 3650.
        details.totalEnemyHp.add(enemy.maxHp, true);
        details.enemies.push_back(&enemy);
    }
    details.totalEnemyCount = details.remainedEnemyCount = static_cast<int32_t>(battle.enemies.size());
    details.isEnemyHpChanged = true;
    details.common.characters.clear();
    for (int i = 0; i < CHARACTER_TYPE_COUNT; ++i) {
        battle.characters[i].index = i;
        details.common.characters.push_back(&battle.characters[i]);
    }
    CEnv::getInstance()->getGameStatus()->_playState = CGamePlayScene::kPlayStatePlaying;
}

} // namespace

CGamePlayScene* runningHub() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    for (engine::Node* child : scene->getChildren()) {
        if (auto* hub = dynamic_cast<CGamePlayScene*>(child)) {
            return hub;
        }
    }
    return nullptr;
}

bool openIdleHub(GameHost& host, std::string& error) {
    if (!host.reachHome(error) || !prepareIdleBattle(error)) {
        return false;
    }
    seedBattle();
    CBaseScene::replaceScene(
        nullptr, "game_play", [] { return CGamePlayScene::createScene(); }, CLogoScene::kCrossFade,
        CLogoScene::kCrossFadeSeconds);
    // The wait ends when the game starts or after 300 frames, so the same condition is tested
    // again below to tell which.
    host.runUntil([] { return runningHub() != nullptr && runningHub()->isGameStarted(); }, kFramesToStartHub);
    if (runningHub() == nullptr || !runningHub()->isGameStarted()) {
        error = "the idle battle's hub did not start";
        return false;
    }
    return true;
}

} // namespace drive
