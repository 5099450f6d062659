#pragma once

#include "stage/GameRuleBase.h"

// The rule of an ordinary adventure stage: a gem is worth 10000, a spell point 1000 and every second
// left 100.
class GameRuleAdventureNormal : public GameRuleBase {
public:
    static constexpr int GEM_SCORE = 10000;
    static constexpr int SPELL_POINT_SCORE = 1000;
    static constexpr int SCORE_PER_SECOND = 100;

    int getScore() const override;
    int getScorePerSecond() const override { return SCORE_PER_SECOND; }
    void presetCommonMessages(std::shared_ptr<UiCommonInGameMessage> banner) override;
    int getGemScore() const override { return GEM_SCORE; }
    int getSpellPointScore() const override { return SPELL_POINT_SCORE; }
};
