#pragma once

#include <memory>

class DataDungeon;
class UiCommonInGameMessage;

// The clock and tally of one stage, and the score made from them: the time left and spent, the gems
// (score items) and the spell points picked up. The in-game layer owns it for the life of the stage
// scene; the result popups borrow it to read score, time and stage.
class GameRuleBase {
public:
    GameRuleBase() = default;
    virtual ~GameRuleBase();
    GameRuleBase(const GameRuleBase&) = delete;
    GameRuleBase& operator=(const GameRuleBase&) = delete;

    virtual void initTime(float seconds);
    virtual void addTime(float seconds);
    // The time left never falls below 0; the time spent grows by the whole dt.
    virtual void substractTime(float dt);
    virtual float getRemainedTime() const { return _remainedTime; }
    virtual float getElapsedTime() const { return _elapsedTime; }
    virtual int getScore() const;
    virtual int getScorePerSecond() const = 0;
    // Gives the banner its texts for the three items.
    virtual void presetCommonMessages(std::shared_ptr<UiCommonInGameMessage> banner) = 0;
    virtual int getGemScore() const = 0;
    virtual int getSpellPointScore() const = 0;

    void setDataDungeon(std::shared_ptr<DataDungeon> row) { _dataDungeon = std::move(row); }
    std::shared_ptr<DataDungeon> getDataDungeon() const { return _dataDungeon; }
    void addAcquiredGemCount(int count) { _acquiredGemCount += count; }
    int getAcquiredGemCount() const { return _acquiredGemCount; }
    // Also hands the points to the upgrades, so that they can be spent at once.
    void addSpellPoints(int points);
    int getAcquiredSpellPoints() const { return _acquiredSpellPoints; }

protected:
    float _remainedTime = 0.0f;
    float _elapsedTime = 0.0f;
    std::shared_ptr<DataDungeon> _dataDungeon;
    int _acquiredGemCount = 0;
    int _acquiredSpellPoints = 0;
};
