#pragma once

#include "idle_battle/model/GameDetails.h"

#include <cstdint>
#include <vector>

// A character's enhancement (or the common tab's): its rows, one per character or one for the common
// tab, each with its step and the effect and cost that follow from it.
class Enhancement {
public:
    // One enhancement row: where it stands, what a step is worth and what the next one costs.
    class EnhancementData {
    public:
        int32_t enhancementType = 0;
        int32_t reserved = 0;
        int32_t step = 0;
        int32_t maxStep = 0;
        int32_t cost = 0;
        int32_t costType = 0;
        int32_t stepCostType = 0;
        int32_t stepCost = 0;
        // Every this many steps the cost follows the bonus rule; below 1 no step does.
        int32_t bonusInterval = 0;
        int32_t bonusCost = 0;
        float valuePerStep = 0.0f;
        float realValue = 0.0f;
    };

    // The common tab's rows that grow with every hundred steps, and the one that does not.
    static constexpr int32_t kCommonTypeA = 0;
    static constexpr int32_t kCommonTypeB = 1;
    static constexpr int32_t kCommonTypeFlat = 7;
    static constexpr int32_t kCostTypeBonus = 1;

    Enhancement() = default;
    ~Enhancement();
    Enhancement(const Enhancement&) = delete;
    Enhancement& operator=(const Enhancement&) = delete;

    bool isCommonEnhancement() const;
    // Enhancements carry no data of their own yet: deliberately empty.
    void init() {}
    void setConstData() {}
    // The effect of the current step and the cost of the next one.
    void setCurrentStepValue(enCharacterType type);
    bool isMaxLevel(enCharacterType type);
    float getRealValue(enCharacterType type);

    int32_t _characterType = 0;
    int32_t _enhancementType = 8;
    // Owned.
    std::vector<EnhancementData*> _datas;
    int32_t _reserved = 0;

private:
    // Row 0 for the common tab, the character's own row otherwise; null (and the game stops) when
    // there is no such row.
    EnhancementData* entryFor(enCharacterType type);
};
