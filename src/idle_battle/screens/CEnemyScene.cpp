/*
 * Builds pools of enemy records from the layout's pictures, then draws on them to assemble a
 * lineup. Each set added picks a kind, takes the next unused records of its pool, computes their
 * hit points, and pairs each with a hit-point bar and a drawing order. Pools and bars are made
 * once in init; the lineup position and the per-kind pool indexes tie them together, and
 * resetEnemyLineup rewinds both for reuse. Separately, moving enemies pass from a waiting queue to
 * an appeared queue on a timer that runs only while the play state is 1.
 */
#include "idle_battle/screens/CEnemyScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Sprite.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/model/CPreparedBigInteger.h"
#include "idle_battle/model/GameDetails.h"
#include "stage/CMovingEnemy.h"
#include "ui/CsbPlayer.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How many pictures each kind may have, and the multipliers of the stronger kinds.
constexpr int NORMAL_PICTURES = 16;
constexpr int STRONG_PICTURES = 6;
// Both the pools and the draws take a rank as this many consecutive kind numbers counted from its
// first type, so the two stay in step through this one value.
constexpr int KINDS_PER_RANK = 5;
constexpr double ELITE_FACTOR = 6.0;
constexpr double BOSS_FACTOR = 25.0;

// The ad skill that weakens new enemies.
constexpr int WEAKENING_SKILL = 0;

// There is no upper bound here: any number from the first boss kind upwards counts as a boss.
bool isBoss(int type) {
    return type >= ENEMY_TYPE_BOSS_FIRST;
}

bool isElite(int type) {
    return type >= ENEMY_TYPE_ELITE_FIRST && type < ENEMY_TYPE_BOSS_FIRST;
}

} // namespace

// Both pointers can stay null when there is no game status; the methods below test them before
// use, so the layer still builds pools and places enemies without game details.
CEnemyScene::CEnemyScene() {
    _gameStatus = CEnv::getInstance()->getGameStatus();
    if (_gameStatus != nullptr) {
        _gameDetails = _gameStatus->_gameDetails.get();
    }
}

// A layer whose init fails is deleted here, so the caller gets either a fully initialized layer or
// null.
CEnemyScene* CEnemyScene::create() {
    auto* layer = new CEnemyScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CEnemyScene::~CEnemyScene() {
    // The layer owns the moving enemies in both queues as well as the pooled records, so both
    // groups are freed here.
    destroyAllObjectsNeedReload();
    for (auto& [type, pool] : _enemyPools) {
        for (EnemyDetail* detail : pool) {
            // The lineup in the game details holds plain pointers to these records. Each record is
            // taken out of it, and out of the current-enemy slot, before its deletion, since the
            // game details can outlive this layer and would be left with dangling pointers.
            if (_gameDetails != nullptr) {
                auto& lineup = _gameDetails->enemies;
                lineup.erase(std::remove(lineup.begin(), lineup.end(), detail), lineup.end());
                if (_gameDetails->currentEnemy == detail) {
                    _gameDetails->currentEnemy = nullptr;
                }
            }
            delete detail;
        }
    }
}

bool CEnemyScene::init() {
    // The layout records have to be loaded before the steps below, which look up their numbers,
    // bars and pictures in them.
    if (!CBasePopupScene::init() || !loadLayoutRecords(kRecordName)) {
        return false;
    }
    readConstantVars();
    createHpVectors();
    createEnemyMap();
    // The markers show once the stage places them.
    _departure = getCsbPlayer("departure");
    for (int mode = 0; mode < kGameModeCount; ++mode) {
        _destinations[mode] = getCsbPlayer(formatA("destination_%d", mode));
    }
    if (_departure != nullptr) {
        _departure->setVisible(false);
    }
    for (CsbPlayer* destination : _destinations) {
        if (destination != nullptr) {
            destination->setVisible(false);
        }
    }
    return true;
}

// A text that doesn't start with a number reads as 0, with no error reported.
int CEnemyScene::readInteger(const char* key) const {
    return std::atoi(getGameDetailInfo(key).c_str());
}

float CEnemyScene::readNumber(const char* key) const {
    return std::strtof(getGameDetailInfo(key).c_str(), nullptr);
}

void CEnemyScene::readConstantVars() {
    _baseEnemyZOrder = readInteger("base_enemy_zorder");
    _enemyZOrderDiff = readInteger("enemy_zorder_diff");
    _normalEnemyScale = readNumber("normal_enemy_scale");
    _eliteEnemyScale = readNumber("elite_enemy_scale");
    _bossEnemyScale = readNumber("boss_enemy_scale");
    _normalHpScale = engine::Vec2(readNumber("normal_hp_scale_x"), readNumber("hp_scale_y"));
    _eliteHpScale = engine::Vec2(readNumber("elite_hp_scale_x"), readNumber("hp_scale_y"));
    _bossHpScale = engine::Vec2(readNumber("boss_hp_scale_x"), readNumber("hp_scale_y"));
}

// Collects the bars by ascending number and stops at the first number that lacks either its
// background or its bar. Both vectors therefore have the same length, and one lineup position
// indexes a matching pair. That length is also the largest lineup addEnemySet will place.
void CEnemyScene::createHpVectors() {
    for (int n = 0;; ++n) {
        engine::Sprite* background = getSprite(formatA("hp_bg_%d", n));
        CProgressTimer* bar = getProgressTimer(formatA("hp_bar_%d", n));
        if (background == nullptr || bar == nullptr) {
            break;
        }
        _hpBackgrounds.push_back(background);
        _hpBars.push_back(bar);
    }
}

void CEnemyScene::buildPools(enEnemyType firstType, int maxPictures) {
    for (int j = 0; j < KINDS_PER_RANK; ++j) {
        int type = firstType + j;
        std::vector<EnemyDetail*> pool;
        // Pictures must be numbered without gaps: if numbers 0, 1 and 3 exist, the pool gets two
        // records. A kind with no picture at all still gets an empty pool, so getPool returns an
        // empty list for it and not null.
        for (int n = 0; n < maxPictures; ++n) {
            CsbPlayer* picture = getCsbPlayer(formatA("normal_%d_%d", j, n));
            if (picture == nullptr) {
                break;
            }
            auto* detail = new EnemyDetail();
            detail->type = type;
            detail->picture = picture;
            pool.push_back(detail);
        }
        // A kind that already has a pool keeps it, because the lineup may point at its records.
        // The records just made are not referenced anywhere else yet, so they are deleted.
        if (_enemyPools.count(type) != 0) {
            for (EnemyDetail* detail : pool) {
                delete detail;
            }
            continue;
        }
        _enemyPools.emplace(type, std::move(pool));
        _nextPoolIndex.emplace(type, 0);
    }
}

void CEnemyScene::createEnemyMap() {
    buildPools(ENEMY_TYPE_NORMAL_FIRST, NORMAL_PICTURES);
    buildPools(ENEMY_TYPE_ELITE_FIRST, STRONG_PICTURES);
    buildPools(ENEMY_TYPE_BOSS_FIRST, STRONG_PICTURES);
}

const std::vector<EnemyDetail*>* CEnemyScene::getPool(enEnemyType type) const {
    auto found = _enemyPools.find(type);
    return found == _enemyPools.end() ? nullptr : &found->second;
}

CsbPlayer* CEnemyScene::getDestination(int gameMode) const {
    return gameMode >= 0 && gameMode < kGameModeCount ? _destinations[gameMode] : nullptr;
}

enEnemyType CEnemyScene::addNormalEnemyToLineup(int count, enEnemyType type) {
    return addEnemySet(ENEMY_TYPE_NORMAL_FIRST, KINDS_PER_RANK, count, type);
}

enEnemyType CEnemyScene::addEliteEnemyToLineup(int count) {
    return addEnemySet(ENEMY_TYPE_ELITE_FIRST, KINDS_PER_RANK, count, ENEMY_TYPE_NONE);
}

enEnemyType CEnemyScene::addBossEnemyToLineup(int count) {
    return addEnemySet(ENEMY_TYPE_BOSS_FIRST, KINDS_PER_RANK, count, ENEMY_TYPE_NONE);
}

enEnemyType CEnemyScene::addEnemySet(enEnemyType firstType, int typeCount, int count, enEnemyType type) {
    CEnv* env = CEnv::getInstance();
    std::vector<int> types;
    // This becomes the answer. For normal and elite sets it ends up as the chosen kind even if no
    // enemy could be placed; for bosses it is the kind of the last one placed, or the type passed
    // in if none was.
    int given = type;
    if (firstType != ENEMY_TYPE_BOSS_FIRST) {
        int chosen = type;
        if (type == ENEMY_TYPE_NONE) {
            // The used list holds whole kinds while the draw is an offset: a set is refused the
            // offsets of kinds of the lowest rank already in the lineup.
            bool anyFree = false;
            for (int offset = 0; offset < typeCount; ++offset) {
                anyFree = anyFree || std::find(_usedEnemyTypes.begin(), _usedEnemyTypes.end(), offset) ==
                                         _usedEnemyTypes.end();
            }
            // With all offsets taken, the draw below would have no number left to give, so the set
            // is refused before anything is changed.
            if (!anyFree) {
                return ENEMY_TYPE_NONE;
            }
            chosen = firstType + env->getRandomNumber(0, typeCount - 1, _usedEnemyTypes);
        }
        // The kind is recorded even when count is 0, so a call that merely asks for a kind also
        // reserves it until resetEnemyLineup clears the list.
        _usedEnemyTypes.push_back(chosen);
        given = chosen;
        types.assign(static_cast<size_t>(std::max(count, 0)), chosen);
        if (count <= 0) {
            return static_cast<enEnemyType>(chosen);
        }
    } else {
        // Each boss is drawn on its own and without the used list, so one set can mix boss kinds
        // or repeat the same one.
        for (int i = 0; i < count; ++i) {
            types.push_back(type == ENEMY_TYPE_NONE ? firstType + env->getRandomNumber(0, typeCount - 1)
                                                    : type);
        }
    }
    for (int chosenType : types) {
        auto pool = _enemyPools.find(chosenType);
        if (pool == _enemyPools.end()) {
            continue;
        }
        // Counts the records of this kind already handed out. It carries over from set to set, so
        // a second set of the same kind continues where the first stopped and no record enters the
        // lineup twice.
        int& next = _nextPoolIndex[chosenType];
        // A set larger than its kind's pool, or than the bars, leaves the rest out.
        if (next >= static_cast<int>(pool->second.size()) ||
            _lineupPosition >= static_cast<int>(_hpBars.size())) {
            continue;
        }
        EnemyDetail* detail = pool->second[static_cast<size_t>(next++)];
        setEnemyProperties(detail);
        placeInLineup(detail);
        given = chosenType;
    }
    return static_cast<enEnemyType>(given);
}

// Requires a lineup position below the number of bars, which addEnemySet checks first; the two
// lookups below do no check of their own.
void CEnemyScene::placeInLineup(EnemyDetail* detail) {
    CEnv* env = CEnv::getInstance();
    if (_gameDetails != nullptr) {
        _gameDetails->totalEnemyCount += 1;
        _gameDetails->remainedEnemyCount += 1;
    }
    engine::Sprite* background = _hpBackgrounds[static_cast<size_t>(_lineupPosition)];
    CProgressTimer* bar = _hpBars[static_cast<size_t>(_lineupPosition)];
    detail->hpBackground = background;
    detail->hpBar = bar;
    // Later positions are drawn further back, and each enemy takes three neighbouring levels:
    // picture, background, bar. With a base of 100 and a difference of 10, position 2 gets 80, 81
    // and 82. A difference of at least 3 keeps the levels of neighbouring enemies from
    // interleaving.
    int z = _baseEnemyZOrder - _lineupPosition * _enemyZOrderDiff;
    engine::Node* picture = detail->picture != nullptr ? detail->picture->getNode() : nullptr;
    if (detail->picture != nullptr) {
        detail->picture->setLocalZOrder(z);
    }
    background->setLocalZOrder(z + 1);
    bar->setLocalZOrder(z + 2);
    float scale = 0.0f;
    engine::Vec2 hpScale;
    if (isBoss(detail->type)) {
        scale = _bossEnemyScale;
        hpScale = _bossHpScale;
    } else if (isElite(detail->type)) {
        scale = _eliteEnemyScale;
        hpScale = _eliteHpScale;
        // The draw is in hundredths: 450 becomes a factor of 4.5. Normal enemies get theirs the
        // same way from a range around 1, and bosses keep the value they have.
        detail->randomFactor = static_cast<float>(env->getRandomNumber(400, 600)) / 100.0f;
    } else if (detail->type >= 0) {
        scale = _normalEnemyScale;
        hpScale = _normalHpScale;
        detail->randomFactor = static_cast<float>(env->getRandomNumber(80, 120)) / 100.0f;
    }
    if (detail->type >= 0) {
        if (picture != nullptr) {
            picture->setScale(scale);
        }
        background->setScaleX(hpScale.x);
        background->setScaleY(hpScale.y);
        bar->setScale(hpScale);
    }
    detail->secondValue = BigInteger::MiniatureZero;
    if (_gameDetails != nullptr) {
        _gameDetails->enemies.push_back(detail);
    }
    ++_lineupPosition;
    ++_enemyCount;
}

// Hit points are the table's first entry times the kind's own factor times the rank's factor,
// while experience takes the rank's factor alone. With table values of 100 and 10 and a kind
// factor of 2, an elite enemy gets 100 * 2 * 6 = 1200 hit points and 10 * 6 = 60 experience.
void CEnemyScene::setEnemyProperties(EnemyDetail* detail) {
    // Keeps the table index in range for a record whose type is negative or too large; the rank
    // tests below still use the type as it is.
    int type = std::clamp(detail->type, 0, static_cast<int>(ENEMY_TYPE_NONE) - 1);
    const EnemyProperty& property = ENEMY_PROPERTIES[static_cast<size_t>(type)];
    BigInteger hp;
    BigInteger exp;
    // Without the level tables the enemy has no hit points to speak of.
    if (CPreparedBigInteger* tables = CEnv::getInstance()->getPreparedBigInteger()) {
        hp = tables->enemyHp[0];
        exp = tables->enemyExp[0];
    }
    hp = hp.multiply(static_cast<double>(property.hpFactor));
    if (isBoss(detail->type)) {
        hp = hp.multiply(BOSS_FACTOR);
        exp = exp.multiply(BOSS_FACTOR);
    } else if (isElite(detail->type)) {
        hp = hp.multiply(ELITE_FACTOR);
        exp = exp.multiply(ELITE_FACTOR);
    }
    detail->exp = exp;
    BigInteger::convertStringToMiniature(hp, detail->maxHp);
    if (_gameDetails != nullptr) {
        const GameDetails::AdsSkill& weakening = _gameDetails->adsSkills[WEAKENING_SKILL];
        // The weakening has to come before the current hit points and the totals are taken from
        // the maximum, or those would keep the full strength. A value of 0.3 leaves 70 percent.
        // Enemies already set up are not changed when the skill starts or ends.
        if (weakening.remainedTime > 0.0f) {
            detail->maxHp.multiply(1.0f - weakening.value, true);
        }
    }
    detail->currentHp = detail->maxHp;
    if (_gameDetails != nullptr) {
        _gameDetails->totalEnemyHp.add(detail->maxHp, true);
        // The current total is set to the full total with each enemy added, so the two are equal
        // once the lineup is complete.
        _gameDetails->currentEnemyHp = _gameDetails->totalEnemyHp;
    }
    detail->propertyValue = property.propertyValue;
}

// Both counts are handed out before they are cleared. The records themselves stay in their pools,
// and rewinding the pool indexes lets the next lineup take them again from the front.
void CEnemyScene::resetEnemyLineup(int& enemyCount, int& lineupPosition) {
    enemyCount = _enemyCount;
    lineupPosition = _lineupPosition;
    if (_gameDetails != nullptr) {
        _gameDetails->totalEnemyCount = 0;
        _gameDetails->remainedEnemyCount = 0;
        _gameDetails->enemies.clear();
        _gameDetails->currentEnemyHp = BigInteger::MiniatureZero;
        _gameDetails->totalEnemyHp = BigInteger::MiniatureZero;
        _gameDetails->isEnemyHpChanged = true;
    }
    _enemyCount = 0;
    _lineupPosition = 0;
    _appearTimer = kAppearInterval;
    _usedEnemyTypes.clear();
    for (auto& [type, next] : _nextPoolIndex) {
        next = 0;
    }
    for (engine::Sprite* background : _hpBackgrounds) {
        background->setVisible(false);
    }
    for (CProgressTimer* bar : _hpBars) {
        bar->setVisible(false);
    }
}

void CEnemyScene::addWaitingEnemy(CMovingEnemy* enemy) {
    if (enemy != nullptr) {
        _waitingEnemies.push_back(enemy);
    }
}

// Expects the seconds since the last call. The timer starts at 0, so the first call during play
// with a positive dt already lets a waiting enemy step out; after that they follow at the normal
// interval.
void CEnemyScene::checkEnemyAppearTime(float dt) {
    if (_gameStatus == nullptr || _gameStatus->_playState != 1) {
        return;
    }
    _appearTimer -= dt;
    if (_appearTimer <= 0.0f) {
        _appearTimer = kAppearInterval;
        if (_waitingEnemies.empty()) {
            // With nobody waiting, the interval still restarts, so an enemy queued just afterwards
            // can wait for up to a full interval.
            return;
        }
        CMovingEnemy* enemy = _waitingEnemies.front();
        _waitingEnemies.pop_front();
        _appearedEnemies.push_back(enemy);
        if (CsbPlayer* picture = enemy->getCsb()) {
            picture->play("run", true);
        }
        _isQuickAppearArmed = false;
        return;
    }
    // Shortens the wait once for each enemy that steps out. Without the armed flag the timer would
    // be set back to the short gap on each call, and with steps smaller than that gap it would
    // never run out.
    if (!_isQuickAppearArmed && _gameDetails != nullptr && _gameDetails->currentEnemy != nullptr &&
        !_waitingEnemies.empty() && !_gameDetails->currentEnemy->secondFlag) {
        _appearTimer = kQuickAppearInterval;
        _isQuickAppearArmed = true;
    }
}

bool CEnemyScene::checkGameClear() const {
    // Counts below 1 are a win, so this also answers true right after resetEnemyLineup, until the
    // first enemy is placed.
    return _gameDetails != nullptr && _gameDetails->remainedEnemyCount < 1;
}

void CEnemyScene::destroyAllObjectsNeedReload() {
    for (CMovingEnemy* enemy : _waitingEnemies) {
        delete enemy;
    }
    for (CMovingEnemy* enemy : _appearedEnemies) {
        delete enemy;
    }
    _waitingEnemies.clear();
    _appearedEnemies.clear();
}

void CEnemyScene::setDeparturePosition(const engine::Vec2& position) {
    if (_departure == nullptr) {
        return;
    }
    _departure->setPosition(position);
    _departure->setVisible(true);
}

void CEnemyScene::setDestinationPosition(const engine::Vec2& position) {
    int mode = _gameStatus != nullptr ? _gameStatus->_gameMode : 0;
    // The first call adopts the present mode, so there is no earlier marker to hide.
    if (_destinationMode < 0) {
        _destinationMode = mode;
    }
    if (mode != _destinationMode) {
        // After a change of mode the old marker is hidden before the new one moves, which leaves
        // one marker in view. A mode outside the known range has no marker: the old one disappears
        // and the method returns below.
        CsbPlayer* previous = getDestination(_destinationMode);
        if (previous != nullptr && previous->isVisible()) {
            previous->setVisible(false);
        }
        _destinationMode = mode;
    }
    CsbPlayer* current = getDestination(mode);
    if (current == nullptr) {
        return;
    }
    current->setPosition(position);
    if (!current->isVisible()) {
        current->setVisible(true);
    }
}

void CEnemyScene::hideAllEnemies(float& delay, int stage) {
    if (_gameDetails == nullptr || stage != _gameDetails->common.stageSequence) {
        return;
    }
    delay = kFarewellStep;
    // The callbacks are staggered by one step each, and delay ends one step after the last of
    // them. With three enemies they run at 0.2, 0.4 and 0.6 seconds and delay becomes 0.8; with
    // none it stays 0.2.
    for (CMovingEnemy* enemy : _appearedEnemies) {
        if (CsbPlayer* picture = enemy->getCsb()) {
            picture->play("first", false);
        }
        runAction(engine::Sequence::create(
            engine::DelayTime::create(delay),
            engine::CallFunc::create([this, enemy, stage] { hideEnemy(enemy, stage); })));
        delay += kFarewellStep;
    }
}

void CEnemyScene::update(float) {
    // The hub drives the appearance clock; nothing runs per frame here.
}

bool CEnemyScene::onTouchBegan(engine::Touch* touch, engine::Event* event) {
    return CBasePopupScene::onTouchBegan(touch, event);
}
