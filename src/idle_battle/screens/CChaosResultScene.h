#pragma once

#include "idle_battle/framework/CBasePopupScene.h"

#include <map>
#include <string>

class CGameStatus;
class GameDetails;
struct CommonDb;

// The popup that ends a chaos run: whether the run was completed or failed and why, the time it took
// and the rewards (gold and experience cut to a fifth, enhancement chances and relics). "ok" hands the
// result to the hub and closes; nothing is granted here.
class CChaosResultScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "chaos_result";

    static CChaosResultScene* create();
    ~CChaosResultScene() override;

    bool init() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    // Fills the result from the game details and cuts their gold and experience rewards to a fifth,
    // each time it runs.
    void setLabels();
    void updateRemainedEnhancementChance();
    // Deliberately empty: the relic bag and the reward slots are not settled.
    void setInitialPosition() {}
    void openRelicBag() {}
    void updateItemUI(int, int, int) {}

    // The owner says how the run ended before it calls setLabels.
    void setCleared(bool cleared) { _isCleared = cleared; }
    bool isCleared() const { return _isCleared; }
    void setEnhancementChances(int remaining, int total);

    // "m : ss . mmm" of the run's time: the limit less what remained, never more than the limit.
    static std::string formatRunTime(float timeLimit, float remainedTime);

protected:
    CChaosResultScene();

private:
    void keepLayoutPositions();
    void placeTitles(const engine::Vec2& origin, int zOrder);
    void fillRewards(const engine::Vec2& origin, int zOrder);
    void placeLabel(const std::string& name, const engine::Vec2& origin, int zOrder);

    GameDetails* _gameDetails = nullptr;
    CGameStatus* _gameStatus = nullptr;
    CommonDb* _commonDb = nullptr;
    bool _isCleared = false;
    int _remainingEnhancementChances = 0;
    int _enhancementChances = 0;
    std::map<std::string, engine::Vec2> _layoutPositions;
};
