// The hub's stage battle: the stage's objects, the clear and defeat checks, and chaos mode.
#include "idle_battle/scenes/CGamePlayScene.h"

#include "app/CGameStatus.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/tilemap/TMXTiledMap.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/screens/CChaosResultScene.h"
#include "idle_battle/screens/CCharacterScene.h"
#include "idle_battle/screens/CDroppedItemScene.h"
#include "idle_battle/screens/CEnemyScene.h"
#include "idle_battle/screens/CRepeatQuestScene.h"
#include "idle_battle/screens/CTextPopupScene.h"
#include "stage/CTilemapInfo.h"
#include "stage/InGameObjectInfo.h"

#include <algorithm>
#include <string>

namespace {

// A stage cleared counts once towards the repeat quest of cleared stages.
constexpr int kQuestStageClear = 9;
// Waits in seconds. The one after a clear is fixed; those after a defeat and a full gauge are
// minimums that grow with the time the enemies need to hide.
constexpr float kNextStageAfterClear = 1.5f;
constexpr float kNextStageAfterDefeat = 1.5f;
constexpr float kNextStageAfterFullGauge = 2.0f;
constexpr float kChaosResultDelay = 2.0f;
// Centre texts of chaos mode: its end, and a full gauge.
constexpr int kTextChaosEnd = 11;
constexpr int kTextChaosGaugeFull = 9;

// Where a map object stands: its first point.
engine::Vec2 positionOf(const InGameObjectInfo& object) {
    // An object without points is placed at the origin instead of reading from an empty list.
    return object.points.empty() ? engine::Vec2(0.0f, 0.0f) : object.points.front();
}

} // namespace

// Only stores the map and its place, and shares ownership of the info. Nothing appears until
// showTilemap runs.
void CGamePlayScene::setStageMap(std::shared_ptr<TmxInfo> info, const engine::Vec2& position) {
    _tmxInfo = std::move(info);
    _tilemapPosition = position;
}

void CGamePlayScene::showTilemap(int /*unused*/) {
    if (_tmxInfo == nullptr || _tmxInfo->tiledMap == nullptr) {
        return;
    }
    engine::Node* map = _tmxInfo->tiledMap;
    addChild(map, zOrderOf("zorder_tilemap"));
    map->setPosition(_tilemapPosition);
    // The new map is already in the scene when the old one goes. The comparison keeps the map just
    // added from being removed when both are the same node.
    if (_tilemapNode != nullptr && _tilemapNode != map) {
        _tilemapNode->removeFromParentAndCleanup(true);
    }
    _tilemapNode = map;
}

// Clears the previous stage's enemies before building new ones. Only group 0 of the stage map is
// read; if it is missing, no objects are made but the score step below still runs.
void CGamePlayScene::createAllObjects() {
    CEnemyScene* enemy = live(_gameDetails->enemyScene);
    if (enemy != nullptr) {
        enemy->destroyAllObjectsNeedReload();
    }
    if (_tmxInfo != nullptr) {
        auto group = _tmxInfo->stageMap.find(0);
        if (group != _tmxInfo->stageMap.end() && group->second != nullptr) {
            for (const auto& [type, object] : *group->second) {
                createObject(object);
            }
        }
    }
    // Once in the process: the best score starts from what the items give at the first stage.
    static bool firstTime = true;
    if (firstTime) {
        firstTime = false;
        _bestTotalItemScore = 0;
        checkTotalItemScore();
    }
}

// Start and clear points set the two ends of the enemies' way, and a moving enemy object is handed
// over whole to build a lineup. Other types are ignored, as is everything while there is no enemy
// scene.
void CGamePlayScene::createObject(const std::shared_ptr<InGameObjectInfo>& object) {
    CEnemyScene* enemy = live(_gameDetails->enemyScene);
    if (enemy == nullptr || object == nullptr) {
        return;
    }
    switch (object->type) {
    case OBJECT_TYPE_START_POINT:
        enemy->setDeparturePosition(positionOf(*object));
        break;
    case OBJECT_TYPE_CLEAR_POINT:
        enemy->setDestinationPosition(positionOf(*object));
        break;
    case OBJECT_TYPE_MOVING_ENEMY:
        enemy->createEnemyLineup(object);
        break;
    default:
        break;
    }
}

// The best score can only rise: with 120 stored, a current total of 90 leaves 120 and a total of
// 150 replaces it.
void CGamePlayScene::checkTotalItemScore() {
    _bestTotalItemScore = std::max(_bestTotalItemScore,
                                   _gameDetails->common.commonDetail.values[CommonDetail::kTotalItemScore]);
}

// Callers raise stageSequence first. Going from 7 to 8 gives the key "next_stage_8", and the
// callback keeps its own copy of 8 even if the counter has moved on by the time it fires.
void CGamePlayScene::scheduleNextStage(float delay) {
    const int sequence = _gameDetails->common.stageSequence;
    scheduleOnce([this, sequence](float) { loadNextStage(sequence); }, delay,
                 "next_stage_" + std::to_string(sequence));
}

void CGamePlayScene::checkGameClear() {
    CEnemyScene* enemy = live(_gameDetails->enemyScene);
    if (_gameStatus->_playState != kPlayStatePlaying || enemy == nullptr || !enemy->checkGameClear()) {
        return;
    }
    // Leaving the playing state at once makes later calls of checkGameClear and checkGameOver
    // return early, so a stage is counted and followed up once.
    _gameStatus->_playState = kPlayStateCleared;
    if (CRepeatQuestScene* quest = live(_gameDetails->repeatQuestScene)) {
        quest->setQuestData(kQuestStageClear, 1, true, false);
    }
    ++_gameDetails->common.stageSequence;
    scheduleNextStage(kNextStageAfterClear);
    if (CTextPopupScene* texts = live(_gameDetails->textPopupScene)) {
        texts->showStageClearText();
    }
}

void CGamePlayScene::checkGameOver() {
    if (_gameStatus->_playState != kPlayStatePlaying) {
        return;
    }
    GameDetails& d = *_gameDetails;
    // Fires on the step across zero: 0.02 before and -0.01 now ends the run, while on the next
    // call the previous value is already -0.01 and the test fails.
    if (d.prevChaosRemainedTime > 0.0f && d.chaosRemainedTime <= 0.0f) {
        // The flag is set after the call because procGameOverOfChaosMode refuses to run once it is
        // set. The same order holds for isBossArrived below.
        procGameOverOfChaosMode();
        d.isTimeLimitExceeded = true;
    }
    d.prevChaosRemainedTime = d.chaosRemainedTime;
    CEnemyScene* enemy = live(d.enemyScene);
    if (enemy != nullptr && enemy->checkGameOver()) {
        if (!d.isChaosMode) {
            procGameOverByDestinationArrival();
        } else {
            procGameOverOfChaosMode();
            d.isBossArrived = true;
        }
    }
}

void CGamePlayScene::procGameOverByDestinationArrival() {
    if (_gameStatus->_playState == kPlayStateLost) {
        return;
    }
    _gameStatus->_playState = kPlayStateLost;
    // The raised number goes both to the hiding enemies and, through scheduleNextStage, to the
    // timer for the next stage.
    const int sequence = ++_gameDetails->common.stageSequence;
    float hiding = 0.0f;
    if (CEnemyScene* enemy = live(_gameDetails->enemyScene)) {
        enemy->hideAllEnemies(hiding, sequence);
    }
    // If hiding takes 2.2 seconds the next stage waits 2.2; if it takes 0.8, or there is no enemy
    // scene, it waits 1.5.
    scheduleNextStage(std::max(hiding, kNextStageAfterDefeat));
    if (CTextPopupScene* texts = live(_gameDetails->textPopupScene)) {
        texts->showStageDefeatText();
    }
}

// Reached from the exit question, the time limit and the boss's arrival. The two flags stop a
// second ending after either of the last two.
void CGamePlayScene::procGameOverOfChaosMode() {
    GameDetails& d = *_gameDetails;
    if (_gameStatus->_playState != kPlayStatePlaying || d.isTimeLimitExceeded || d.isBossArrived) {
        return;
    }
    d.isChaosMode = false;
    getMenu("chaos_portal_exit")->setEnabled(false);
    pauseGame(true);
    // pauseGame has just turned touch off for dropped items; it is turned back on so they still
    // respond during the delay before the result.
    if (CDroppedItemScene* dropped = live(d.droppedItemScene)) {
        dropped->enableTouch(true);
    }
    if (CTextPopupScene* texts = live(d.textPopupScene)) {
        texts->showTextAction(static_cast<enTextType>(kTextChaosEnd));
    }
    scheduleOnce([this](float) { showChaosResultScene(); }, kChaosResultDelay, "chaos_result");
}

void CGamePlayScene::showChaosResultScene() {
    // Pauses again because dropped items were left touchable during the delay.
    pauseGame(true);
    showPopup(
        "chaos_result", [] { return CChaosResultScene::create(); }, zOrderOf("zorder_chaos_result_scene"));
}

// Moves only along x: with a base x of 100 and a gauge width of 200, a fraction of 0.25 gives 150.
// Fractions above 1 go past the end of the gauge.
void CGamePlayScene::setChaosIndicatorPosition(const std::string& name, const engine::Vec2& base,
                                               float fraction) {
    getSprite(name)->setPosition(engine::Vec2(base.x + _chaosGaugeWidth * fraction, base.y));
}

void CGamePlayScene::updateChaosGage() {
    GameDetails& d = *_gameDetails;
    // The gauge is redrawn, and a full one acted on, only when its value changes; the time
    // indicator below moves on every call.
    if (d.chaosGauge != d.prevChaosGauge) {
        d.prevChaosGauge = d.chaosGauge;
        // A maximum of zero counts as full, which also avoids dividing by zero. A gauge of 150
        // with a maximum of 120 gives 1.25: the bar stops at 1 and the indicator stands at 1.25
        // widths.
        const float fill = d.maxChaosGauge != 0.0f ? d.chaosGauge / d.maxChaosGauge : 1.0f;
        getProgressTimer("chaos_gage_progress")->setRatio(std::min(fill, 1.0f));
        // The indicator is not capped: it shows how far past full the gauge went.
        setChaosIndicatorPosition("chaos_gage_indicator", _chaosIndicatorBase, fill);
        if (d.chaosGauge >= d.maxChaosGauge) {
            procFullGageOnChaosMode();
        }
    }
    // Share of the time already used: a limit of 60 with 45 remaining gives 0.25. Without a limit
    // the indicator rests at its base.
    const float spent =
        d.chaosTimeLimit != 0.0f ? (d.chaosTimeLimit - d.chaosRemainedTime) / d.chaosTimeLimit : 0.0f;
    setChaosIndicatorPosition("chaos_gage_time_indicator", _chaosTimeIndicatorBase, spent);
}

// Moves chaos mode on to its next stage without changing _playState, so the run goes on. The wait
// is at least two seconds, longer if hiding the enemies takes longer.
void CGamePlayScene::procFullGageOnChaosMode() {
    const int sequence = ++_gameDetails->common.stageSequence;
    float hiding = 0.0f;
    if (CEnemyScene* enemy = live(_gameDetails->enemyScene)) {
        enemy->hideAllEnemies(hiding, sequence);
    }
    _gameDetails->isChaosGaugeFull = true;
    scheduleNextStage(std::max(hiding, kNextStageAfterFullGauge));
    if (CTextPopupScene* texts = live(_gameDetails->textPopupScene)) {
        texts->showTextAction(static_cast<enTextType>(kTextChaosGaugeFull));
    }
}

void CGamePlayScene::closeChaosPortal() {
    // Timers scheduled earlier still carry the old number, so it no longer matches the current
    // sequence once chaos mode is left.
    ++_gameDetails->common.stageSequence;
    getLabel("chaos_stone")->setVisible(true);
    getSprite("chaos_stone")->setVisible(true);
    for (const char* name :
         {"chaos_gage_bg", "chaos_gage_top_bg", "chaos_gage_indicator", "chaos_gage_time_indicator"}) {
        getSprite(name)->setVisible(false);
    }
    getProgressTimer("chaos_gage_progress")->setVisible(false);
    if (_characterScene != nullptr) {
        _characterScene->gameModeIsChanged();
    }
    if (CRepeatQuestScene* quest = live(_gameDetails->repeatQuestScene)) {
        quest->setChaosMode(false);
    }
}

// Picks the underline sprite by the number of digits: "0" has one, so "stage_underline_1" is
// shown. Further calls with the same length leave the underline alone and only set the label.
void CGamePlayScene::showCurrentStageLevel() {
    // The hub keeps no stage level of its own.
    const std::string level = "0";
    const int digits = static_cast<int>(level.size());
    if (digits != _stageUnderlineDigits) {
        if (_stageUnderlineDigits > 0) {
            if (engine::Sprite* old = getSprite("stage_underline_" + std::to_string(_stageUnderlineDigits))) {
                old->setVisible(false);
            }
        }
        _stageUnderlineDigits = digits;
        // The sprite may not exist. The pointer then stays null, which setAllNodeVisible allows
        // for, and the lookup is not repeated until the digit count changes.
        _stageUnderline = getSprite("stage_underline_" + std::to_string(digits));
        if (_stageUnderline != nullptr) {
            _stageUnderline->setVisible(true);
        }
    }
    getLabel("stage")->setString(level);
}
