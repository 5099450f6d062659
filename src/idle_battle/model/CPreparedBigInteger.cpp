#include "idle_battle/model/CPreparedBigInteger.h"

namespace {

using Rates = std::array<float, CPreparedBigInteger::kDecadeCount>;

// Growth per level within each decade of levels; decade 10 is level 100 alone.
constexpr Rates kEnemyRates = {1.023f, 1.019f, 1.018f, 1.017f, 1.016f, 1.015f,
                               1.014f, 1.013f, 1.012f, 1.011f, 1.010f};
constexpr Rates kUserRates = {1.025f, 1.020f, 1.019f, 1.018f, 1.017f, 1.016f,
                              1.015f, 1.014f, 1.013f, 1.012f, 1.011f};

// Row d holds rate(d) to the powers 0-100, multiplied up in single precision.
void fillPowers(CPreparedBigInteger::Powers& powers, const Rates& rates) {
    for (int decade = 0; decade < CPreparedBigInteger::kDecadeCount; ++decade) {
        powers[decade][0] = 1.0f;
        for (int j = 1; j < CPreparedBigInteger::kLevelCount; ++j) {
            powers[decade][j] = powers[decade][j - 1] * rates[decade];
        }
    }
}

// Levels 0 and 1 are given; each later level is the one before times the thousandths of its decade's
// hundredth power.
void fillTable(CPreparedBigInteger::Table& table, const CPreparedBigInteger::Powers& powers, double level0,
               double level1) {
    table[0] = level0;
    table[1] = level1;
    int decade = 0;
    for (int level = 2; level < CPreparedBigInteger::kLevelCount; ++level) {
        if (level % 10 == 0) {
            decade = level / 10;
        }
        const int factor = static_cast<int>(powers[decade][100] * 1000.0f);
        table[level] = table[level - 1].multiply(static_cast<double>(factor)).divide(1000.0);
    }
}

} // namespace

void CPreparedBigInteger::init() {
    precalculateEnemyHp();
    precalculateEnemyExp();
    precalculateUserExp();
}

void CPreparedBigInteger::precalculateEnemyHp() {
    fillPowers(enemyHpPowers, kEnemyRates);
    fillTable(enemyHp, enemyHpPowers, 10.0, 10.0 + 990.0);
}

void CPreparedBigInteger::precalculateEnemyExp() {
    fillPowers(enemyExpPowers, kEnemyRates);
    fillTable(enemyExp, enemyExpPowers, 1.0, 1.0 + 99.0);
}

void CPreparedBigInteger::precalculateUserExp() {
    fillPowers(userExpPowers, kUserRates);
    fillTable(userExp, userExpPowers, 20.0, 20.0 + 2970.0);
}
