#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Label;
class Sprite;
} // namespace engine

class CGameStatus;
class CProgressTimer;
class GameDetails;

// The popup in which the player spends enhancement chances on one relic: the relic with its five
// option lines, a normal enhancement with its success rate, an advanced one that always succeeds,
// the chances left, an automatic-enhancement check box and a bar that runs while an attempt lasts,
// with a success and a failure mark blinking in turn. Each attempt is shorter than the one before.
// The relic's data, the success rate and what an outcome does are not filled yet.
class CRelicEnhancementScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "relic_enhancement";
    static constexpr int kRankCount = 7;
    static constexpr int kOptionLines = 5;
    static constexpr int kRelicColourCount = 4;
    static constexpr float kFirstAttemptSeconds = 3.0f;

    // What the popup would show of the relic, before and after the enhancement; nothing fills it yet.
    struct RelicInfo {
        int32_t itemIndex = -1;
        int32_t rank = 0;
        int32_t level = 0;
    };

    static CRelicEnhancementScene* create();
    ~CRelicEnhancementScene() override;

    bool init() override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    static void setRelicToEnhance(int itemIndex, int chances);
    static int getItemIndex() { return _itemIndex; }
    static int getRemainedChance() { return _remainedChance; }

    void procNormalEnhancement();
    void tryEnhancement(bool advanced);
    void toggleSuccessAndFailure(float elapsed);
    void updateRemainedChanceUI();

    // The relic's data and the outcome of an attempt are not filled yet: deliberately empty.
    void calculateSuccessRate() {}
    void updateRelicInfo() {}
    void showRelicOptions() {}
    void procAdvancedEnhancement() {}
    void enhancementActionIsEnded(bool success);
    void syncMenu() {}

    int getSuccessRate() const { return _successRate; }
    void setSuccessRateForTest(int rate) { _successRate = rate; }
    float getAttemptDuration() const { return _attemptDuration; }
    bool isAutoEnhancement() const { return _autoEnhancement; }
    // The outcome drawn for the last attempt.
    bool getLastOutcome() const { return _lastOutcome; }
    const std::array<engine::Vec2, kOptionLines + 1>& getOptionPoints() const { return _optionPoints; }

protected:
    CRelicEnhancementScene();

private:
    bool initLabels();
    void setInitialPosition();
    void shadow(const std::string& name, const engine::Color4B& colour);

    static int32_t _itemIndex;
    static int32_t _remainedChance;

    GameDetails* _gameDetails = nullptr;
    CGameStatus* _gameStatus = nullptr;
    RelicInfo _relicBefore;
    RelicInfo _relicAfter;
    std::array<engine::Color4B, kRankCount> _rankColours{};
    std::vector<engine::Color4B> _optionColours;
    std::array<engine::Color4B, kRelicColourCount> _relicColours{};
    engine::Label* _itemNameLabel = nullptr;
    engine::Label* _itemRankLabel = nullptr;
    std::array<engine::Label*, kOptionLines> _optionLabels{};
    std::array<engine::Vec2, kOptionLines + 1> _optionPoints{};
    int32_t _successRate = 0;
    engine::Sprite* _successMark = nullptr;
    engine::Sprite* _failureMark = nullptr;
    CProgressTimer* _progressBar = nullptr;
    engine::Label* _successLabel = nullptr;
    engine::Label* _failureLabel = nullptr;
    float _attemptDuration = 0.0f;
    bool _advancedConfirmed = false;
    bool _autoEnhancement = false;
    bool _lastOutcome = false;
};
