/*
 * Runs a character's charge and attack cycle by counting down times held in its record. Each
 * update passes to the base unit first and then, once appear has made the character ready, either
 * shortens the charge or steps the attack. A charge that runs out starts an attack, the attack
 * fires its shot along the way, and its end begins the next charge. The bullet counters and the ad
 * skill are read from the game details, which this object points to without owning.
 */
#include "idle_battle/model/CCharacter.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/scene/Node.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "ui/CsbPlayer.h"

#include <algorithm>

namespace {

const char* const kAniShootDelay = "shoot_delay";
const char* const kAniFire = "fire";
const char* const kAniIdle = "idle";

CGameStatus* gameStatus() {
    return CEnv::getInstance()->getGameStatus();
}

} // namespace

CCharacter::CCharacter(CharacterDetail* detail)
    : CUnitBase(detail != nullptr ? detail->picture : nullptr), _detail(detail) {
    if (CGameStatus* status = gameStatus(); status != nullptr && status->_gameDetails != nullptr) {
        // A plain pointer into details held by the game status, so they must stay alive as long as
        // this character uses them. Without them the pointers stay null, attacks run at normal
        // speed and no bullet is counted.
        _gameDetails = status->_gameDetails.get();
        _commonDetail = &_gameDetails->common.commonDetail;
        _commonItemOptions = &_gameDetails->common.commonItemOptions;
    }
    // A virtual call made while the base is being constructed would not reach this override, and
    // _detail would not be set yet, so it is called here.
    CCharacter::initVariables();
    CUnitBase::initRadiusRatio();
}

CCharacter::~CCharacter() = default;

CCharacter* CCharacter::createObject(CharacterDetail* detail, engine::Sprite*, engine::Sprite*,
                                     engine::Sprite*) {
    auto* character = new CCharacter(detail);
    if (CsbPlayer* picture = character->getCsb(); picture != nullptr && picture->getNode() != nullptr) {
        picture->getNode()->setPosition(detail->position);
        picture->getNode()->setVisible(false);
    }
    character->setRadius(kCollisionRadius);
    return character;
}

void CCharacter::initVariables() {
    CUnitBase::initVariables();
    _unusedPoint = engine::Vec2();
    _unusedScale = 1.0f;
    _unusedA = 0;
    _unusedAngle = 90.0f;
    _unusedB = 0;
    _unusedC = 0;
    _unusedD = 0;
    _unusedE = 0.2f;
    _unusedF = 0.5f;
    _targetPosition = engine::Vec2();
    _shootDelayTime = 0.0f;
    _fireTime = 0.0f;
    if (_csb != nullptr && _detail != nullptr) {
        // The first character has no charge clip to measure: its attacks begin directly with the
        // fire clip.
        if (_detail->index != CHARACTER_TYPE_FIRST) {
            _shootDelayTime = _csb->getPlayTime(kAniShootDelay);
        }
        _fireTime = _csb->getPlayTime(kAniFire);
    }
}

void CCharacter::setWidgetsVisible(bool visible) {
    for (engine::Node* node : _attackWidgetNodes) {
        if (node != nullptr) {
            node->setVisible(visible);
        }
    }
    for (CProgressTimer* timer : {_attackPeriodTimer, _attackDelayTimer}) {
        if (timer != nullptr) {
            timer->setVisible(visible);
        }
    }
}

void CCharacter::appear() {
    if (_detail == nullptr || _detail->attackState == CharacterDetail::ATTACK_STATE_ABSENT) {
        return;
    }
    if (_csb != nullptr && _csb->getNode() != nullptr) {
        _csb->getNode()->setVisible(true);
    }
    setWidgetsVisible(true);
    enableCollisionCheck(true);
    _isActionReady = true;
}

void CCharacter::disappear() {
    if (_csb != nullptr && _csb->getNode() != nullptr) {
        _csb->getNode()->setVisible(false);
    }
    setWidgetsVisible(false);
    enableCollisionCheck(false);
    // Stops the countdowns in update. The record keeps its state and times, so a later appear
    // continues from there.
    _isActionReady = false;
}

void CCharacter::procUserTap() {
    if (_detail != nullptr) {
        // Takes effect at the next update, which tests the delay. A tap during the attacking phase
        // has no lasting effect, because the end of that phase sets the delay anew.
        _detail->remainedDelay -= _detail->tapReduction;
    }
}

float CCharacter::fastAttackFactor(bool& running) const {
    running = false;
    if (_gameDetails == nullptr) {
        return 1.0f;
    }
    const GameDetails::AdsSkill& skill = _gameDetails->adsSkills[kFastAttackSkill];
    running = skill.remainedTime > 0.0f;
    // A skill value of 0.3 gives 0.7, so delays and periods shrink to 70 percent while it runs.
    return running ? 1.0f - skill.value : 1.0f;
}

void CCharacter::update(float dt) {
    CUnitBase::update(dt);
    if (!_isActionReady || _detail == nullptr) {
        return;
    }
    if (_detail->attackState == CharacterDetail::ATTACK_STATE_CHARGING) {
        _detail->remainedDelay -= dt;
        if (_detail->remainedDelay <= 0.0f) {
            // The attack's own times start to run at the next update; time by which the charge
            // overran is not carried over.
            startAttack();
        }
    } else if (_detail->attackState == CharacterDetail::ATTACK_STATE_ATTACKING) {
        stepAttack(dt);
    }
}

void CCharacter::startAttack() {
    CharacterDetail& d = *_detail;
    d.attackState = CharacterDetail::ATTACK_STATE_ATTACKING;
    d.remainedDelay = d.attackDelay;
    d.remainedPeriod = d.attackPeriod;
    d.remainedShotTime = d.shotTime;
    _isShotFired = false;
    bool running = false;
    const float factor = fastAttackFactor(running);
    if (running) {
        d.remainedDelay = factor * d.attackDelay;
        // The period never shrinks below the record's minimum. The shot is then placed so that the
        // fire clip ends with the period: a period of 1.0 and a clip of 0.3 put the shot at 0.7.
        d.remainedPeriod = std::max(factor * d.attackPeriod, d.minAttackPeriod);
        d.remainedShotTime = d.remainedPeriod - _fireTime;
    }
    if (_csb == nullptr) {
        return;
    }
    switch (d.index) {
    case 1:
    case 2:
        _csb->play(kAniShootDelay, false);
        break;
    case 3:
    case 4:
        _csb->play(kAniShootDelay, true);
        break;
    case 0:
        // The first character plays its fire clip at the start of the phase; the others play
        // theirs when the shot falls due, in fireShot.
        _csb->play(kAniFire, false);
        break;
    default:
        break;
    }
}

void CCharacter::stepAttack(float dt) {
    CharacterDetail& d = *_detail;
    // Kept to notice the step in which the time passes 0: with 0.02 left and a dt of 0.05 it goes
    // from 0.02 to -0.03, and the shot falls due.
    const float before = d.remainedShotTime;
    d.remainedPeriod -= dt;
    d.remainedShotTime -= dt;
    // One shot a phase: a countdown that lands exactly on 0 must not fire again on the next step.
    if (!_isShotFired && before >= 0.0f && before - dt <= 0.0f) {
        _isShotFired = true;
        fireShot();
    }
    // Tested after the shot, so a long step that passes both times still fires before the phase
    // ends.
    if (d.remainedPeriod <= 0.0f) {
        d.attackState = CharacterDetail::ATTACK_STATE_CHARGING;
        bool running = false;
        // The factor is read again, so a skill that began or ended during the attack counts for
        // the next charge. The flag itself is not needed here.
        d.remainedDelay = d.attackDelay * fastAttackFactor(running);
        d.remainedPeriod = 0.0f;
    }
}

void CCharacter::fireShot() {
    CGameStatus* status = gameStatus();
    const bool playing = status != nullptr && status->_playState == CGameStatus::PLAY_STATE_PLAYING;
    // Outside play the phase's shot is used up without moving the bullet counter.
    if (!playing) {
        if (_csb != nullptr) {
            _csb->play(kAniIdle, false);
        }
        return;
    }
    const int32_t index = _detail->index;
    if (_gameDetails == nullptr || index < 0 || index >= CHARACTER_TYPE_COUNT) {
        return;
    }
    // A reference into the game details, so the count is changed there and outlives this call.
    // With 3 bullets it runs 0, 1, 2 and back to 0.
    int32_t& next = _gameDetails->nextBulletIndex[index];
    ++next;
    if (index != CHARACTER_TYPE_FIRST && _csb != nullptr) {
        _csb->play(kAniFire, false);
    }
    if (next >= _gameDetails->bulletCount[index]) {
        next = 0;
    }
}
