/*
 * Derives an enhancement row's current effect and the price of its next step from the step count,
 * and frees the rows it owns. The methods that take a character type reach their row through
 * entryFor, which stops the game and yields null when there is none, so each has a fallback.
 * realValue, cost and costType are only as fresh as the last setCurrentStepValue.
 */
#include "idle_battle/model/Enhancement.h"

#include "app/GameStop.h"

#include <string>

Enhancement::~Enhancement() {
    for (EnhancementData* data : _datas) {
        delete data;
    }
}

bool Enhancement::isCommonEnhancement() const {
    return _enhancementType == kCommonTypeA || _enhancementType == kCommonTypeB ||
           _enhancementType == kCommonTypeFlat;
}

Enhancement::EnhancementData* Enhancement::entryFor(enCharacterType type) {
    const size_t index = type == CHARACTER_TYPE_COMMON ? 0 : static_cast<size_t>(type);
    if (type < 0 || index >= _datas.size() || _datas[index] == nullptr) {
        GameStop::Stop("Enhancement: no row for character type " + std::to_string(type));
        return nullptr;
    }
    return _datas[index];
}

void Enhancement::setCurrentStepValue(enCharacterType type) {
    EnhancementData* entry = entryFor(type);
    if (entry == nullptr) {
        return;
    }
    float factor = entry->valuePerStep;
    const bool common = type == CHARACTER_TYPE_COMMON;
    if (common) {
        if (entry->enhancementType == kCommonTypeA || entry->enhancementType == kCommonTypeB) {
            const int hundreds = entry->step / 100; // whole hundreds of steps
            // With valuePerStep 0.5, step 99 gives 1 * 0.5 * 99 = 49.5 and step 100 gives 2 * 0.5
            // * 100 = 100.
            factor = static_cast<float>(hundreds + 1) * entry->valuePerStep;
        } else if (entry->enhancementType != kCommonTypeFlat) {
            GameStop::Stop("Enhancement: the common tab has no row type " +
                           std::to_string(entry->enhancementType));
            return;
        }
    }
    entry->realValue = factor * static_cast<float>(entry->step);

    // Step 0 is excluded because 0 % n is 0 and the bonus formula would then use a negative
    // multiple.
    const bool bonusStep =
        entry->bonusInterval >= 1 && entry->step != 0 && entry->step % entry->bonusInterval == 0;
    if (bonusStep) {
        // With interval 10, bonusCost 20 and step 30 this is 20 * (3 - 1) + 50 = 90, or 140 for
        // the common tab.
        entry->cost = entry->bonusCost * (entry->step / entry->bonusInterval - 1) + (common ? 100 : 50);
        entry->costType = kCostTypeBonus;
    } else {
        entry->cost = (entry->step + 1) * entry->stepCost;
        entry->costType = entry->stepCostType;
    }
}

bool Enhancement::isMaxLevel(enCharacterType type) {
    const EnhancementData* entry = entryFor(type);
    return entry != nullptr && entry->step >= entry->maxStep;
}

float Enhancement::getRealValue(enCharacterType type) {
    const EnhancementData* entry = entryFor(type);
    return entry != nullptr ? entry->realValue : 0.0f;
}
