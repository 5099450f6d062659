#include "idle_battle/model/GameDetails.h"

#include "engine/scene/Director.h"

namespace {

// The middle of the design area, which the environment derives from the same design size.
engine::Vec2 screenCentre() {
    const engine::Size& design = engine::Director::getInstance()->getWinSize();
    return engine::Vec2(design.width * 0.5f, design.height * 0.5f);
}

} // namespace

CommonDetail::CommonDetail() {
    init();
}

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
