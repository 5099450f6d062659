#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/constants/EnemyProperties.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace engine {
class Sprite;
} // namespace engine

class CGameStatus;
class CMovingEnemy;
class CProgressTimer;
class CsbPlayer;
class EnemyDetail;
class GameDetails;
class InGameObjectInfo;

// The battle layer of the idle-battle hub that owns the enemies of a stage. It keeps a pool of enemy
// records for each of the fifteen enemy kinds, built once from the enemy pictures of its layout; the
// hub assembles a lineup from sets of normal, elite and boss enemies, each with its hit points, scale,
// drawing order and hit-point bar, and the layer writes the lineup's totals into the game details.
// Waiting enemies step onto the field one at a time; the layer also moves the markers of where the
// enemies start and where they go, and plays the lineup's farewell when a stage ends.
class CEnemyScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "enemy";
    static constexpr int kGameModeCount = 2;
    // Seconds between two enemies stepping onto the field, and the short gap while one is in focus.
    static constexpr float kAppearInterval = 1.5f;
    static constexpr float kQuickAppearInterval = 0.15f;
    // Seconds between two enemies of the farewell.
    static constexpr float kFarewellStep = 0.2f;

    static CEnemyScene* create();
    ~CEnemyScene() override;

    void update(float dt) override;
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void readConstantVars();
    void createHpVectors();
    void createEnemyMap();

    // Each adds count enemies of one kind and answers the kind given last (see addEnemySet).
    enEnemyType addNormalEnemyToLineup(int count, enEnemyType type);
    enEnemyType addEliteEnemyToLineup(int count);
    enEnemyType addBossEnemyToLineup(int count);
    // Adds count enemies of the kinds firstType to firstType + typeCount - 1; type ENEMY_TYPE_NONE
    // draws the kind. With count 0 it answers the kind chosen for the set (normal, elite) or type
    // itself (boss). Enemies beyond a kind's pool or beyond the hit-point bars are left out.
    enEnemyType addEnemySet(enEnemyType firstType, int typeCount, int count, enEnemyType type);
    void setEnemyProperties(EnemyDetail* detail);
    // Reports the enemies added and placed in the lineup, then clears it.
    void resetEnemyLineup(int& enemyCount, int& lineupPosition);
    void checkEnemyAppearTime(float dt);
    bool checkGameClear() const;
    // No lineup reaches its destination here.
    bool checkGameOver() const { return false; }
    void destroyAllObjectsNeedReload();
    void setDeparturePosition(const engine::Vec2& position);
    void setDestinationPosition(const engine::Vec2& position);
    // The farewell of the enemies on the field; delay becomes the seconds it takes. Only for the
    // current stage.
    void hideAllEnemies(float& delay, int stage);
    // An enemy's farewell ends with nothing more to do.
    void hideEnemy(CMovingEnemy*, int) {}
    // Lineups are assembled by the hub's calls, not from the stage object.
    void createEnemyLineup(const std::shared_ptr<InGameObjectInfo>&) {}
    // The markers come from the layout.
    void createDestination() {}

    // Enemies waiting to appear and on the field; the layer owns them.
    void addWaitingEnemy(CMovingEnemy* enemy);
    const std::deque<CMovingEnemy*>& getWaitingEnemies() const { return _waitingEnemies; }
    const std::deque<CMovingEnemy*>& getAppearedEnemies() const { return _appearedEnemies; }
    const std::vector<EnemyDetail*>* getPool(enEnemyType type) const;
    float getAppearTimer() const { return _appearTimer; }
    int getHpBarCount() const { return static_cast<int>(_hpBars.size()); }
    CsbPlayer* getDeparture() const { return _departure; }
    CsbPlayer* getDestination(int gameMode) const;

protected:
    CEnemyScene();

private:
    int readInteger(const char* key) const;
    float readNumber(const char* key) const;
    void buildPools(enEnemyType firstType, int maxPictures);
    void placeInLineup(EnemyDetail* detail);

    CGameStatus* _gameStatus = nullptr;
    GameDetails* _gameDetails = nullptr;
    int _lineupPosition = 0;
    int _baseEnemyZOrder = 0;
    int _enemyZOrderDiff = 0;
    float _normalEnemyScale = 0.0f;
    float _eliteEnemyScale = 0.0f;
    float _bossEnemyScale = 0.0f;
    engine::Vec2 _normalHpScale;
    engine::Vec2 _eliteHpScale;
    engine::Vec2 _bossHpScale;
    std::vector<int> _usedEnemyTypes;
    float _appearTimer = 0.0f;
    bool _isQuickAppearArmed = false;
    CsbPlayer* _departure = nullptr;
    std::array<CsbPlayer*, kGameModeCount> _destinations{};
    // The game mode the destination marker last served; -1 before the first call.
    int _destinationMode = -1;
    std::map<int, int> _nextPoolIndex;
    std::map<int, std::vector<EnemyDetail*>> _enemyPools;
    std::deque<CMovingEnemy*> _waitingEnemies;
    std::deque<CMovingEnemy*> _appearedEnemies;
    int _enemyCount = 0;
    std::vector<engine::Sprite*> _hpBackgrounds;
    std::vector<CProgressTimer*> _hpBars;
};
