/*
 * Runs the skill bar: it collects the named layout parts into one entry per skill, places them,
 * and counts down the ad skills. The remaining times live in the shared game details; update
 * lowers them, shows a slot when its skill has just been granted and refreshes the label when a
 * whole second passes. Each slot keeps its pulse and blink actions for reuse, so they are retained
 * when made in init and given back in the destructor. Slots are filled in order from 0, and
 * isSlotUsable guards access to those the layout did not supply.
 */
#include "idle_battle/screens/CSkillScene.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Hide.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Show.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "framework/util/StringUtil.h"
#include "idle_battle/framework/CAlmightyMenu.h"
#include "idle_battle/framework/CProgressTimer.h"
#include "idle_battle/framework/SceneTool.h"
#include "idle_battle/screens/CPreloadedResourceScene.h"
#include "ui/CSpriteAnimation.h"

#include <cmath>

namespace {

// Row i belongs to the button "active_skill_i". The entries keep pointers into this table, which
// stay valid because it lives as long as the program.
const std::array<CSkillScene::ActiveSkillRow, CSkillScene::kActiveSkillCount> ACTIVE_SKILLS = {{
    {20.0f, 300.0f, 10.0f, 10, 10000, 5.0f, 1.0f, 0.01f},
    {20.0f, 450.0f, 10.5f, 10, 7500, 0.1f, 0.02f, 0.01f},
    {20.0f, 600.0f, 20.0f, 10, 5000, 0.5f, 0.05f, 0.02f},
    {10.0f, 900.0f, 30.0f, 10, 3000, 0.45f, 0.05f, 0.03f},
    {5.0f, 3600.0f, 60.0f, 20, 1000, 0.2f, 0.02f, 0.05f},
}};

// The countdown label's faint shadow.
const engine::Color4B TIME_SHADOW(0, 0, 0, 64);
// A running ad skill's icon is a little see-through.
constexpr uint8_t ICON_OPACITY = 178;
// The icon swells to one and a half times its size in 0.1 seconds and shrinks back in 0.3. When
// blinking, it is shown for 0.2 seconds and hidden for 0.2, a cycle of 0.4.
constexpr float PULSE_SCALE = 1.5f;
constexpr float PULSE_UP = 0.1f;
constexpr float PULSE_DOWN = 0.3f;
constexpr float BLINK_STEP = 0.2f;

} // namespace

const std::array<CSkillScene::ActiveSkillRow, CSkillScene::kActiveSkillCount>&
CSkillScene::activeSkillTable() {
    return ACTIVE_SKILLS;
}

CSkillScene::CSkillScene() {
    if (CGameStatus* status = CEnv::getInstance()->getGameStatus()) {
        _gameDetails = status->_gameDetails.get();
    }
    enableTouch(false);
}

CSkillScene* CSkillScene::create() {
    auto* layer = new CSkillScene();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CSkillScene::~CSkillScene() {
    releaseSlotActions();
}

// Balances the retain calls in initAdsSkillUI. autorelease puts off the release until the pool is
// next drained, and clearing the pointers makes a second call harmless.
void CSkillScene::releaseSlotActions() {
    for (AdsSkillSlot& slot : _adsSkillSlots) {
        if (slot.pulseAction != nullptr) {
            slot.pulseAction->autorelease();
            slot.pulseAction = nullptr;
        }
        if (slot.blinkAction != nullptr) {
            slot.blinkAction->autorelease();
            slot.blinkAction = nullptr;
        }
    }
}

bool CSkillScene::init() {
    if (!CBasePopupScene::init()) {
        return false;
    }
    needNotTouchListener();
    if (!loadLayoutRecords(kRecordName)) {
        return false;
    }
    initLabels();
    initAdsSkillUI();
    initActiveSkillUI();
    return true;
}

void CSkillScene::initLabels() {
    // The layout decides how many labels there are: counting stops at the first missing number, so
    // they must be numbered from 0 without gaps.
    for (int i = 0;; ++i) {
        engine::Label* label = getLabel(formatA("ads_skill_time_%d", i));
        if (label == nullptr) {
            break;
        }
        label->enableShadow(TIME_SHADOW, engine::Size(1.0f, -1.0f), 0);
    }
}

void CSkillScene::initAdsSkillUI() {
    for (int i = 0; i < ADS_SKILL_COUNT; ++i) {
        engine::Sprite* icon = getSprite(formatA("ads_skill_%d", i));
        engine::Label* label = getLabel(formatA("ads_skill_time_%d", i));
        if (icon == nullptr || label == nullptr) {
            // The first incomplete pair ends the setup, and the slots from there on keep a null
            // icon. As icon and label are stored together, a check of the icon alone also covers
            // the label.
            return;
        }
        AdsSkillSlot& slot = _adsSkillSlots[i];
        slot.shown = false;
        slot.icon = icon;
        slot.timeLabel = label;
        // The shared picture of the skill; without one the layout's own stays.
        const CPreloadedResourceScene* pictures =
            _gameDetails != nullptr ? _gameDetails->preloadedResourceScene : nullptr;
        if (engine::SpriteFrame* frame =
                pictures != nullptr ? pictures->getAdsSkillSpriteFrame(i) : nullptr) {
            icon->setSpriteFrame(frame);
        }
        icon->setOpacity(ICON_OPACITY);
        // ScaleTo aims at absolute scales, so the layout's own scale is the base: an icon at 0.8
        // grows to 1.2 and returns to 0.8. Even a pulse that was cut short ends at the right size
        // when run again.
        float scale = icon->getScale();
        slot.pulseAction = engine::Sequence::create(engine::ScaleTo::create(PULSE_UP, scale * PULSE_SCALE),
                                                    engine::ScaleTo::create(PULSE_DOWN, scale));
        // create returns an autoreleased action that nothing runs yet; without the retain it would
        // be gone before the slot is first shown.
        slot.pulseAction->retain();
        slot.blinkAction = engine::RepeatForever::create(
            engine::Sequence::create(engine::Show::create(), engine::DelayTime::create(BLINK_STEP),
                                     engine::Hide::create(), engine::DelayTime::create(BLINK_STEP)));
        slot.blinkAction->retain();
    }
}

// Gathers the parts of each active skill and stacks them on one grid cell, so that button,
// cooldown display, lock and animation cover each other. Parts missing from the layout stay null
// and are skipped.
void CSkillScene::initActiveSkillUI() {
    engine::Vec2 centre =
        CEnv::getInstance()->getScreenPos(engine::Vec2(0.5f, 0.0f)) + engine::Vec2(0.0f, kRowLift);
    GridPositions cells;
    __SceneTool::calculateSpritePositionsFromCenter(
        centre, engine::Vec2(1.0f, float(kActiveSkillCount)), engine::Size(kCellSize, kCellSize),
        engine::Vec2(0.5f, 0.5f), engine::Size(kCellGap, kCellGap), cells);
    for (int i = 0; i < kActiveSkillCount; ++i) {
        ActiveSkillEntry& entry = _activeSkills[i];
        entry.button = getMenu(formatA("active_skill_%d", i));
        entry.coolTimeBar = getProgressTimer(formatA("active_skill_cooltime_%d", i));
        entry.coolTimeLabel = getLabel(formatA("active_skill_cooltime_%d", i));
        entry.lockedButton = getMenu(formatA("locked_skill_%d", i));
        entry.inUseAnimation = getSpriteAnimation(formatA("active_skill_on_use_%d", i));
        entry.skillRow = &ACTIVE_SKILLS[i];
        // The grid is keyed by row and column, and the single row is 0. Float keys match exactly
        // here because they are small whole numbers. Without a cell, the parts stay where the
        // layout put them, but the entry's pointers are already filled.
        auto cell = cells.find(engine::Vec2(0.0f, float(i)));
        if (cell == cells.end()) {
            continue;
        }
        const engine::Vec2& at = cell->second;
        if (entry.button != nullptr) {
            entry.button->setPosition(at);
        }
        if (entry.coolTimeBar != nullptr) {
            entry.coolTimeBar->setPosition(at);
        }
        if (entry.coolTimeLabel != nullptr) {
            entry.coolTimeLabel->setPosition(at);
        }
        if (entry.lockedButton != nullptr) {
            entry.lockedButton->setPosition(at);
        }
        if (entry.inUseAnimation != nullptr) {
            entry.inUseAnimation->setPosition(at);
        }
    }
}

bool CSkillScene::isSlotUsable(int skill) const {
    return skill >= 0 && skill < ADS_SKILL_COUNT && _adsSkillSlots[skill].icon != nullptr;
}

void CSkillScene::setVisibleAdsSkillUI(enAdsSkillType skill, bool visible, bool) {
    if (!isSlotUsable(skill)) {
        return;
    }
    AdsSkillSlot& slot = _adsSkillSlots[skill];
    // Stops a running blink first, as it could otherwise go on changing the visibility set below.
    // It also makes sure that the stored pulse is not still running when it is started again.
    slot.icon->stopAllActions();
    slot.shown = visible;
    slot.icon->setVisible(visible);
    slot.timeLabel->setVisible(visible);
    // Needs the new value of shown, since hidden slots give up their place and the others move
    // together.
    arrangeAdsSkillUI();
    if (visible) {
        slot.icon->runAction(slot.pulseAction);
    }
}

void CSkillScene::updateAdsSkillRemainedTime(enAdsSkillType skill) {
    if (!isSlotUsable(skill) || _gameDetails == nullptr) {
        return;
    }
    int seconds = static_cast<int>(_gameDetails->adsSkills[skill].remainedTime);
    // Fractions are cut off and seconds padded to two digits: 125.9 gives 125 and reads "2:05".
    _adsSkillSlots[skill].timeLabel->setString(formatA("%d:%02d", seconds / 60, seconds % 60));
}

// Lines up the shown slots without gaps, using the width of slot 0 for the spacing. With an icon
// 60 wide the step is 63, so if only slots 0 and 2 are shown, slot 2 stands 63 to the right of
// slot 0. Setup runs in order, so an unusable slot 0 means that there is none to arrange.
void CSkillScene::arrangeAdsSkillUI() {
    if (!isSlotUsable(0)) {
        return;
    }
    float step = _adsSkillSlots[0].icon->getBoundingBox().size.width + kSlotGap;
    engine::Vec2 iconAt = _firstAdsSkillPosition;
    engine::Vec2 labelAt = _firstAdsSkillPosition + engine::Vec2(0.0f, -kLabelDrop);
    for (AdsSkillSlot& slot : _adsSkillSlots) {
        if (!slot.shown || slot.icon == nullptr) {
            continue;
        }
        slot.icon->setPosition(iconAt);
        slot.timeLabel->setPosition(labelAt);
        iconAt.x += step;
        labelAt.x += step;
    }
}

void CSkillScene::update(float dt) {
    if (_gameDetails == nullptr) {
        return;
    }
    for (int i = 0; i < ADS_SKILL_COUNT; ++i) {
        GameDetails::AdsSkill& skill = _gameDetails->adsSkills[i];
        if (skill.isJustGranted) {
            // The flag is cleared here so that the slot is shown and pulsed once per grant. The
            // countdown starts with the next frame.
            skill.isJustGranted = false;
            setVisibleAdsSkillUI(i, true, false);
            continue;
        }
        // The last subtraction can leave the time slightly below zero, so finished skills are
        // recognised by zero or less.
        if (skill.remainedTime <= 0.0f) {
            continue;
        }
        float before = skill.remainedTime;
        skill.remainedTime = before - dt;
        int wholeBefore = static_cast<int>(before);
        int wholeAfter = static_cast<int>(skill.remainedTime);
        // The label shows whole seconds, so its text is rebuilt only when that number changes.
        // Going from 6.01 to 5.99 turns 6 into 5, which updates the label and starts the blink;
        // the frames after it stay at 5 and do not start it again.
        if (wholeBefore == wholeAfter) {
            continue;
        }
        updateAdsSkillRemainedTime(i);
        if (wholeAfter == kBlinkSecond && isSlotUsable(i)) {
            _adsSkillSlots[i].icon->runAction(_adsSkillSlots[i].blinkAction);
        }
    }
}

void CSkillScene::procMenu(const std::string& name) {
    CBasePopupScene::procMenu(name);
}
