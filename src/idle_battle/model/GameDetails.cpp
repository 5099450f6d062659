/*
 * Gives the records of the shared battle model their starting values; the aim point comes from the
 * environment, which must be able to answer getScreenPos before a GameDetails is made.
 */
#include "idle_battle/model/GameDetails.h"

#include "app/CEnv.h"

namespace {

engine::Vec2 screenCentre() {
    return CEnv::getInstance()->getScreenPos(engine::Vec2(0.5f, 0.5f));
}

} // namespace

CommonDetail::CommonDetail() {
    init();
}

// extraValues and relics keep what they hold, so a repeated init resets only part of the record.
void CommonDetail::init() {
    for (BigInteger::Miniature& base : baseValues) {
        BigInteger::convertStringToMiniature(BigInteger(1), base);
    }
    values.fill(0);
}

CommonItemOptions::CommonItemOptions() {
    init();
}

void CommonItemOptions::init() {
    values.fill(0);
}

EnemyDetail::EnemyDetail()
    : currentHp(BigInteger::MiniatureZero), maxHp(BigInteger::MiniatureZero),
      secondValue(BigInteger::MiniatureZero) {}

CharacterDetail::CharacterDetail() {
    BigInteger::convertStringToMiniature(BigInteger(0), attack);
}

GameDetails::GameDetails()
    : currentEnemyHp(BigInteger::MiniatureZero), totalEnemyHp(BigInteger::MiniatureZero),
      targetPosition(screenCentre()) {}
