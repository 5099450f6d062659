#pragma once

#include <array>

// The kinds of enemy in a lineup: five normal, five elite and five boss kinds, by rank of five.
enum enEnemyType : int {
    ENEMY_TYPE_NORMAL_FIRST = 0,
    ENEMY_TYPE_ELITE_FIRST = 5,
    ENEMY_TYPE_BOSS_FIRST = 10,
    ENEMY_TYPE_NONE = 15,
};

// What an enemy kind brings to the lineup: its hit points are the base times hpFactor and its record
// carries propertyValue. firstFactor is kept with the row; nothing reads it.
struct EnemyProperty {
    constexpr EnemyProperty(float first, float property, float hp)
        : firstFactor(first), propertyValue(property), hpFactor(hp) {}

    float firstFactor;
    float propertyValue;
    float hpFactor;
};

// One row per enEnemyType; the three ranks share the five rows of their kind.
inline constexpr std::array<EnemyProperty, ENEMY_TYPE_NONE> ENEMY_PROPERTIES = {{
    {1.35f, 0.4f, 1.1f},
    {1.1f, 0.2f, 1.8f},
    {0.8f, 0.8f, 0.9f},
    {2.2f, 0.1f, 0.6f},
    {1.55f, 0.3f, 1.0f},
    {1.35f, 0.4f, 1.1f},
    {1.1f, 0.2f, 1.8f},
    {0.8f, 0.8f, 0.9f},
    {2.2f, 0.1f, 0.6f},
    {1.55f, 0.3f, 1.0f},
    {1.35f, 0.4f, 1.1f},
    {1.1f, 0.2f, 1.8f},
    {0.8f, 0.8f, 0.9f},
    {2.2f, 0.1f, 0.6f},
    {1.55f, 0.3f, 1.0f},
}};
