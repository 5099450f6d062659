#pragma once

#include "app/CSingletonBase.h"
#include "idle_battle/model/BigInteger.h"

#include <array>

// Three tables of idle-battle amounts by level 0-100, worked out once: enemy hit points, enemy
// experience and the player's experience. Each level multiplies the one before by about the hundredth
// power of its decade's growth rate. The tables hold 0 until init fills them.
class CPreparedBigInteger : public CSingletonBase<CPreparedBigInteger> {
public:
    static constexpr int kLevelCount = 101;
    static constexpr int kDecadeCount = 11;

    using Powers = std::array<std::array<float, kLevelCount>, kDecadeCount>;
    using Table = std::array<BigInteger, kLevelCount>;

    CPreparedBigInteger() = default;
    CPreparedBigInteger(const CPreparedBigInteger&) = delete;
    CPreparedBigInteger& operator=(const CPreparedBigInteger&) = delete;

    void init();

    Powers enemyHpPowers{};
    Table enemyHp{};
    Powers enemyExpPowers{};
    Table enemyExp{};
    Powers userExpPowers{};
    Table userExp{};

private:
    void precalculateEnemyHp();
    void precalculateEnemyExp();
    void precalculateUserExp();
};
