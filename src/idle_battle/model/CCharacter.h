#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/model/GameDetails.h"
#include "stage/CUnitBase.h"

#include <array>
#include <cstdint>

namespace engine {
class Node;
class Sprite;
} // namespace engine

class CProgressTimer;

// One of the five shooting characters of the idle battle: a stage unit whose picture is the
// character's layout player, driven by its record in the game details. It charges, then attacks and
// fires one shot in each attacking phase, playing "shoot_delay", "fire" and "idle" as it goes; a tap
// shortens the charge. The abilities that items, relics and enhancements would give are not worked
// out yet, so their operations are empty and the record alone sets the timings.
class CCharacter : public CUnitBase {
public:
    static constexpr float kCollisionRadius = 40.0f;
    // The ad skill that speeds up every character's attack.
    static constexpr int kFastAttackSkill = 3;

    explicit CCharacter(CharacterDetail* detail);
    virtual ~CCharacter();

    // A hidden character for the record, placed at the record's position. The sprites are not used.
    static CCharacter* createObject(CharacterDetail* detail, engine::Sprite* footholdBottom,
                                    engine::Sprite* foothold, engine::Sprite* bulletStart);

    void initVariables() override;
    void update(float dt) override;
    CsbPlayer* getCsb() const override { return _csb; }

    // Only a record that takes part (its attack state is not 0) appears.
    void appear();
    void disappear();
    void procUserTap();
    void setNextTargetPosition(const engine::Vec2& point) { _targetPosition = point; }
    const engine::Vec2& getTargetPosition() const { return _targetPosition; }

    // The abilities of items, relics and enhancements are not worked out yet: deliberately empty.
    void setDataTypeOfCharacterAbilities() {}
    void setFoothold() {}
    void setBulletInitialPos() {}
    void rotateAccordingToEnemy() {}
    void updateAttackPeriodWidget() {}
    void updateAttackDelayWidget() {}
    void setDefaultAbilities() {}
    void setAbilitiesByItems(enCharacterType) {}
    void resetCharacterAbilities() {}
    void extractEnhancementAbilities() {}
    void extractItemAbilities() {}
    void extractRelicAbilities() {}
    void postExtractSetItemAbilities() {}
    void applyRelicAbilities(enCharacterType) {}
    void applyItemAbilities() {}
    void postApplyItemAbilities() {}
    void setAllAbilitiesByItemsAndRelics() {}
    void resetCommonItemAbilities() {}
    void setCommonItemAbilities() {}
    void setWidget() {}
    void extractLegendItemAbilities() {}

private:
    void startAttack();
    void stepAttack(float dt);
    void fireShot();
    // 1 - the skill's value while the fast-attack skill runs, else 1.
    float fastAttackFactor(bool& running) const;
    void setWidgetsVisible(bool visible);

    engine::Vec2 _unusedPoint;
    float _unusedScale = 1.0f;
    GameDetails* _gameDetails = nullptr;
    CharacterDetail* _detail = nullptr;
    CommonDetail* _commonDetail = nullptr;
    CommonItemOptions* _commonItemOptions = nullptr;
    int32_t _unusedA = 0;
    float _unusedAngle = 90.0f;
    int32_t _unusedB = 0;
    int32_t _unusedC = 0;
    int32_t _unusedD = 0;
    float _unusedE = 0.2f;
    float _unusedF = 0.5f;
    float _shootDelayTime = 0.0f;
    float _fireTime = 0.0f;
    engine::Vec2 _targetPosition;
    // Whether this attacking phase has fired its shot.
    bool _isShotFired = false;
    std::array<engine::Node*, 2> _attackWidgetNodes{};
    CProgressTimer* _attackPeriodTimer = nullptr;
    CProgressTimer* _attackDelayTimer = nullptr;
    engine::Node* _bulletStartNode = nullptr;
};
