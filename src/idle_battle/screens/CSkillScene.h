#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/model/GameDetails.h"

#include <array>

namespace engine {
class Action;
class Label;
class Sprite;
} // namespace engine

class CAlmightyMenu;
class CProgressTimer;
class CSpriteAnimation;

// The battle layer of the idle-battle hub with the skill bar: five active-skill buttons in a row at
// the bottom of the screen, and up to four ad-skill slots (boosts granted for watching a video ad),
// each an icon with a countdown, lined up from a point the hub gives. The countdowns live in the game
// details, where the other layers see which ad skill runs.
class CSkillScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "skill";
    static constexpr int kActiveSkillCount = 5;
    static constexpr float kCellSize = 90.0f;
    static constexpr float kCellGap = 5.0f;
    static constexpr float kRowLift = 50.0f;
    // The countdown label sits this far below its icon; shown slots are this far apart beyond a width.
    static constexpr float kLabelDrop = 34.0f;
    static constexpr float kSlotGap = 3.0f;
    // Seconds left at which a slot starts to blink.
    static constexpr int kBlinkSecond = 5;

    // Eight values per active skill, kept with each button.
    struct ActiveSkillRow {
        float first, second, third;
        int fourth, fifth;
        float sixth, seventh, eighth;
    };
    static const std::array<ActiveSkillRow, kActiveSkillCount>& activeSkillTable();

    struct AdsSkillSlot {
        bool shown = false;
        engine::Sprite* icon = nullptr;
        engine::Label* timeLabel = nullptr;
        engine::Action* pulseAction = nullptr;
        engine::Action* blinkAction = nullptr;
    };

    struct ActiveSkillEntry {
        CAlmightyMenu* button = nullptr;
        engine::Label* coolTimeLabel = nullptr;
        CProgressTimer* coolTimeBar = nullptr;
        CAlmightyMenu* lockedButton = nullptr;
        CSpriteAnimation* inUseAnimation = nullptr;
        const ActiveSkillRow* skillRow = nullptr;
    };

    static CSkillScene* create();
    ~CSkillScene() override;

    void update(float dt) override;
    bool init() override;
    // The buttons have no commands of their own; every name goes to the popup base.
    void procMenu(const std::string& name) override;

    void initLabels();
    void initAdsSkillUI();
    void initActiveSkillUI();
    // The active skills keep no state of their own yet.
    void initActiveSkillVars() {}
    void setFirstAdsSkillPosition(const engine::Vec2& position) { _firstAdsSkillPosition = position; }
    // The third argument is not used.
    void setVisibleAdsSkillUI(enAdsSkillType skill, bool visible, bool option);
    void updateAdsSkillRemainedTime(enAdsSkillType skill);
    void arrangeAdsSkillUI();

    const AdsSkillSlot& getAdsSkillSlot(int skill) const { return _adsSkillSlots[skill]; }
    const ActiveSkillEntry& getActiveSkill(int skill) const { return _activeSkills[skill]; }

protected:
    CSkillScene();

private:
    bool isSlotUsable(int skill) const;
    void releaseSlotActions();

    GameDetails* _gameDetails = nullptr;
    std::array<AdsSkillSlot, ADS_SKILL_COUNT> _adsSkillSlots;
    engine::Vec2 _firstAdsSkillPosition;
    std::array<ActiveSkillEntry, kActiveSkillCount> _activeSkills;
};
