#pragma once

#include "engine/base/Vec2.h"
#include "idle_battle/constants/EnemyProperties.h"
#include "idle_battle/model/BigInteger.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace engine {
class Label;
class Sequence;
class Sprite;
} // namespace engine

class CsbPlayer;
class CBullet;
class CProgressTimer;
class CGamePlayScene;
class CInventoryScene;
class CRelicInventoryScene;
class CCharacterDetailScene;
class CStashScene;
class CEnhancementScene;
class CItemInfoScene;
class CEnemyScene;
class CSkillScene;
class CTextPopupScene;
class CRepeatQuestScene;
class CDroppedItemScene;
class CPreloadedResourceScene;
class CInventoryMenuScene;
class CAchievementScene;
class CSettingsScene;
class CInvenDoubleTapScene;

// The five fighting characters, and the common tab of the character pane.
enum enCharacterType : int {
    CHARACTER_TYPE_FIRST = 0,
    CHARACTER_TYPE_COUNT = 5,
    CHARACTER_TYPE_COMMON = 5,
};

// An equipment position of a character: 0-11, 12 for a relic.
using enEquipmentIndex = int32_t;

// The four rewarded-ad skills, 0-3.
using enAdsSkillType = int32_t;
inline constexpr int ADS_SKILL_COUNT = 4;

// A relic slot of the common detail: whether it is used, which relic and its value.
class EquipedRelic {
public:
    bool isEquiped = false;
    int32_t relicIndex = -1;
    int32_t value = 0;
};

// The amounts and values that all characters share: base and extra values, counters and the twelve
// relic slots.
class CommonDetail {
public:
    static constexpr int kTotalItemScore = 23;

    CommonDetail();
    // Base values back to 1 and the counters cleared.
    void init();

    std::array<BigInteger::Miniature, 5> baseValues;
    std::array<BigInteger::Miniature, 5> extraValues;
    std::array<int32_t, 27> values{};
    std::array<EquipedRelic, 12> relics;
};

// Eight option values of the items, all starting at 0.
class CommonItemOptions {
public:
    CommonItemOptions();
    void init();

    std::array<int32_t, 8> values{};
};

// One enemy of the current lineup, made by the lineup layer.
class EnemyDetail {
public:
    EnemyDetail();

    int32_t type = ENEMY_TYPE_NONE;
    CsbPlayer* picture = nullptr;
    engine::Vec2 position;
    engine::Sprite* hpBackground = nullptr;
    CProgressTimer* hpBar = nullptr;
    BigInteger::Miniature currentHp;
    BigInteger::Miniature maxHp;
    BigInteger exp;
    BigInteger::Miniature secondValue;
    bool firstFlag = false;
    bool secondFlag = false;
    float randomFactor = 0.0f;
    // Copied from the kind's row of the enemy properties.
    float propertyValue = 0.0f;
};

// One fighting character, made by the character layer: its attack cycle, equipment and sounds.
class CharacterDetail {
public:
    enum AttackState { ATTACK_STATE_ABSENT = 0, ATTACK_STATE_CHARGING = 1, ATTACK_STATE_ATTACKING = 2 };

    CharacterDetail();

    int32_t index = CHARACTER_TYPE_FIRST;
    CsbPlayer* picture = nullptr;
    engine::Vec2 position;
    int32_t attackState = ATTACK_STATE_ABSENT;
    int32_t countValue = 5;
    BigInteger::Miniature attack;
    // Values the record carries beside the named ones; nothing reads them yet.
    std::array<int32_t, 2> valuesAfterAttack{};
    float attackDelay = 0.0f;
    float attackPeriod = 0.0f;
    float shotTime = 0.0f;
    float remainedDelay = 0.0f;
    float remainedPeriod = 0.0f;
    float remainedShotTime = 0.0f;
    // Taken off the remaining delay by each tap.
    float tapReduction = 0.0f;
    std::array<int32_t, 14> valuesAfterTapReduction{};
    float factorA = 3.0f;
    int32_t valueAfterFactorA = 0;
    float factorB = 2.0f;
    int32_t valueAfterFactorB = 0;
    float factorC = 2.0f;
    std::array<int32_t, 8> valuesAfterFactors{};
    // The shortened attack period never goes below this.
    float minAttackPeriod = 0.0f;
    std::array<std::set<enEquipmentIndex>, 13> equipmentSets;
    std::array<std::string, 2> texts;
    int32_t textValue = 0;
    bool textFlag = false;
    std::string fireSoundPath;
    std::string explosionSoundPath;
};

// The shared model of the idle-battle hub: the pointers by which the hub and its panes reach one
// another, the stage and chaos-mode counters, the enemy lineup and its hit points, the pools of bullets
// and damage numbers, the ad skills and the chaos rewards. The game-status record holds one. Nothing
// here owns what it points to.
class GameDetails {
public:
    // The part of the model that is not tied to one battle.
    class Common {
    public:
        int32_t commonIndex = -1;
        // The hub rewrites its level label while this is set, and clears it.
        bool isLevelLabelChanged = true;
        bool isDisplayChanged = true;
        bool isFullScreenPaneOpen = false;
        // Raised whenever the stage changes; delayed stage work carries the value it started with and
        // acts only while it still matches.
        int32_t stageSequence = 0;
        std::string commonName;
        bool isSavedGameCommitted = false;
        std::vector<CharacterDetail*> characters;
        CommonDetail commonDetail;
        CommonItemOptions commonItemOptions;
    };

    class PresetValues {
    public:
        int32_t first = 3000;
        float second = 0.1f;
        int32_t third = 6000;
        int32_t fourth = 3000;
        int32_t fifth = 1500;
        int32_t sixth = 500;
        int32_t seventh = 500;
        float eighth = 0.1f;
    };

    class AdsSkill {
    public:
        bool isJustGranted = false;
        float remainedTime = 0.0f;
        float value = 0.0f;
    };

    // The aim point is the centre of the design area.
    GameDetails();
    GameDetails(const GameDetails&) = delete;
    GameDetails& operator=(const GameDetails&) = delete;

    CGamePlayScene* hubScene = nullptr;
    CInventoryScene* inventoryScene = nullptr;
    CRelicInventoryScene* relicInventoryScene = nullptr;
    void* spareScene = nullptr;
    CCharacterDetailScene* characterDetailScene = nullptr;
    CStashScene* stashScene = nullptr;
    CEnhancementScene* enhancementScene = nullptr;
    CItemInfoScene* itemInfoScene = nullptr;
    CEnemyScene* enemyScene = nullptr;
    CSkillScene* skillScene = nullptr;
    CTextPopupScene* textPopupScene = nullptr;
    CRepeatQuestScene* repeatQuestScene = nullptr;
    CDroppedItemScene* droppedItemScene = nullptr;
    CPreloadedResourceScene* preloadedResourceScene = nullptr;
    CInventoryMenuScene* inventoryMenuScene = nullptr;
    CAchievementScene* achievementScene = nullptr;
    CSettingsScene* settingsScene = nullptr;
    CInvenDoubleTapScene* invenDoubleTapScene = nullptr;
    Common common;
    PresetValues presetValues;
    std::array<int32_t, CHARACTER_TYPE_COUNT> nextBulletIndex{};
    std::array<int32_t, CHARACTER_TYPE_COUNT> bulletCount{};
    std::array<std::vector<CBullet*>, CHARACTER_TYPE_COUNT> bullets;
    std::vector<engine::Sequence*> damageLabelActions;
    int32_t nextDamageLabelAction = 0;
    int32_t damageLabelActionCount = 0;
    std::vector<engine::Label*> normalDamageLabels;
    std::vector<engine::Label*> criticalDamageLabels;
    std::vector<engine::Label*> highestDamageLabels;
    int32_t nextNormalDamageLabel = 0;
    int32_t nextCriticalDamageLabel = 0;
    int32_t nextHighestDamageLabel = 0;
    int32_t normalDamageLabelCount = 0;
    int32_t criticalDamageLabelCount = 0;
    int32_t highestDamageLabelCount = 0;
    std::array<AdsSkill, ADS_SKILL_COUNT> adsSkills;
    int32_t totalEnemyCount = 0;
    // The stage is cleared when this drops below 1.
    int32_t remainedEnemyCount = 0;
    bool isEnemyHpChanged = false;
    BigInteger::Miniature currentEnemyHp;
    BigInteger::Miniature totalEnemyHp;
    engine::Vec2 targetPosition;
    EnemyDetail* currentEnemy = nullptr;
    std::vector<EnemyDetail*> enemies;
    int32_t chaosLevel = 0;
    int32_t maxChaosLevel = 4;
    int32_t chaosStage = 0;
    float chaosTimeLimit = 180.0f;
    float chaosRemainedTime = 180.0f;
    float prevChaosRemainedTime = 0.0f;
    float chaosGauge = 0.0f;
    float prevChaosGauge = 0.0f;
    float maxChaosGauge = 100.0f;
    bool isTimeLimitExceeded = false;
    bool isBossArrived = false;
    bool isChaosMode = false;
    bool isChaosGaugeFull = false;
    BigInteger chaosExp;
    int32_t chaosGold = 0;
    std::vector<int32_t> chaosRelicRewards;
};
