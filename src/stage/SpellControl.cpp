/*
 * Drives the spell buttons as a small state machine per slot. init() finds the nodes and must come
 * first; reset() then loads the character's spells through SpellManager. A press merely marks a
 * ready slot as touched, and the next updateSpellControl() uses the spell and moves the slot to
 * holding, to cool-down or straight back to ready. Letting go, or passing the hold limit, ends a
 * held spell. Fingers and keys share this path, told apart by their touch ids.
 */
#include "stage/SpellControl.h"

#include "app/CEnv.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "framework/core/Log.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "progress/UserDb.h"
#include "stage/CUpgradeManager.h"
#include "stage/SpellManager.h"
#include "stage/StageAssert.h"
#include "ui/UiUtil.h"

#include <algorithm>

namespace {

// A key holds its slot under an id that no finger gets (fingers count up from 0, -1 is free).
constexpr int kKeyboardTouchIdBase = -100;

// Slots 0 to 3 give the ids -100 to -103, clear of the free mark -1.
int keyboardTouchId(int slot) {
    return kKeyboardTouchIdBase - slot;
}

bool isSlot(int slot) {
    return slot >= 0 && slot < SpellControl::SLOT_COUNT;
}

// The player's side for the stick; before a record is loaded, the record's default side.
bool isJoystickOnTheRight() {
    CUserManager* users = CEnv::getInstance()->getUserManager();
    return users != nullptr ? users->getSettingDb().right_joystick : SettingDb{}.right_joystick;
}

void setNodeVisible(engine::Node* node, bool visible) {
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

// Layouts may build an icon as either widget, and each loads its file through a different call. A
// null node or another type is left alone, as both casts then give null.
void showPicture(engine::Node* node, const std::string& file) {
    if (auto* image = dynamic_cast<engine::ui::ImageView*>(node)) {
        image->loadTexture(file);
    } else if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        sprite->setTexture(file);
    }
}

} // namespace

SpellControl::~SpellControl() = default;

// ---- Set-up -----------------------------------------------------------------------------------------

bool SpellControl::init(engine::Node* root) {
    _root = root;
    _spellManager = CEnv::getInstance()->spellManager();
    STAGE_ASSERT(_root != nullptr);
    if (_root == nullptr) {
        return true;
    }
    // The buttons sit on the side opposite the stick.
    const bool leftSide = isJoystickOnTheRight();
    // With the stick on the right, "node_left_spell" holds the buttons in use and
    // "node_right_spell" is hidden.
    engine::Node* unused = _root->getChildByName(leftSide ? "node_right_spell" : "node_left_spell");
    engine::Node* holder = _root->getChildByName(leftSide ? "node_left_spell" : "node_right_spell");
    STAGE_ASSERT(holder != nullptr && unused != nullptr);
    setNodeVisible(unused, false);
    if (holder == nullptr) {
        return true;
    }
    holder->setVisible(true);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        initSlot(i, holder->getChildByName(formatA("spell_%d", i)));
    }
    return true;
}

void SpellControl::initSlot(int index, engine::Node* button) {
    Slot& slot = _slots[index];
    slot.button = button;
    STAGE_ASSERT(button != nullptr);
    if (button == nullptr) {
        return;
    }
    slot.cover = button->getChildByName("cover");
    if (slot.cover != nullptr) {
        slot.cover->setVisible(false);
        // The bounding box is in the coordinates of the cover's parent, so the parent converts its
        // origin to world space, where touches are compared. This happens once: buttons moved
        // afterwards keep the old touch area.
        const engine::Rect box = slot.cover->getBoundingBox();
        engine::Node* parent = slot.cover->getParent();
        slot.touchArea = engine::Rect(parent->convertToWorldSpace(box.origin), box.size);
    }
    slot.icon = button->getChildByName("icon");
    setNodeVisible(slot.icon, false);
    slot.cooldownNode = button->getChildByName("node_cooldown");
    STAGE_ASSERT(slot.cover != nullptr && slot.icon != nullptr && slot.cooldownNode != nullptr);
    if (slot.cooldownNode != nullptr) {
        auto* picture = button->getChildByName<engine::Sprite>("cooldown");
        engine::Node* progressHolder = slot.cooldownNode->getChildByName("node_progress");
        STAGE_ASSERT(picture != nullptr && progressHolder != nullptr);
        if (picture != nullptr && progressHolder != nullptr) {
            // The extra reference keeps the sprite alive between leaving its parent and being
            // taken over by the progress timer; release() then gives it back.
            picture->retain();
            picture->removeFromParentAndCleanup(false);
            slot.cooldownProgress = engine::ProgressTimer::create(picture);
            picture->release();
            slot.cooldownProgress->setType(engine::ProgressTimer::Type::RADIAL);
            slot.cooldownProgress->setReverseDirection(true);
            slot.cooldownProgress->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            progressHolder->addChild(slot.cooldownProgress);
        }
        slot.cooldownNode->setVisible(false);
        slot.cooltimeLabel = slot.cooldownNode->getChildByName<engine::ui::Text>("text_cooltime");
    }
    slot.locked = button->getChildByName("locked");
    setNodeVisible(slot.locked, false);
}

// Needs a successful lookup in init() beforehand, as the spell manager is used unchecked. Holding
// callbacks are dropped for all slots, so they have to be set again after each reset.
void SpellControl::reset() {
    // The count bounds the loops over _slots, so it is kept within 0 to 4 whatever the character's
    // record says.
    _validSpellCount = std::clamp(_spellManager->getValidSpellCount(), 0, SLOT_COUNT);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        Slot& slot = _slots[i];
        if (i < _validSpellCount) {
            resetSpell(i);
        } else {
            setNodeVisible(slot.icon, false);
            setNodeVisible(slot.cover, false);
        }
        setNodeVisible(slot.cooldownNode, false);
        slot.touchHoldingCallback = nullptr;
    }
}

void SpellControl::resetSpell(int index) {
    if (!isSlot(index)) {
        STAGE_ASSERT(false);
        return;
    }
    Slot& slot = _slots[index];
    // A spell still held ends before the slot takes its new values, so that it never stays on.
    if (slot.state == SPELL_STATE_HOLDING) {
        // With the id freed, lifting the finger later finds no slot and cannot end the spell a
        // second time.
        slot.touchId = -1;
        _spellManager->unuseSpell(slot.name);
    }
    // fillSpellInfo() writes into arrays at the slot's index, so full-length arrays are passed
    // although one element is used. The present values go in first: if the manager rejects the
    // slot and writes nothing, the slot gets its own values back.
    enSpellType types[SLOT_COUNT] = {};
    enSpellName names[SLOT_COUNT] = {};
    enSpellState states[SLOT_COUNT] = {};
    float coolTimes[SLOT_COUNT] = {};
    float holdLimits[SLOT_COUNT] = {};
    types[index] = slot.type;
    names[index] = slot.name;
    states[index] = slot.state;
    coolTimes[index] = slot.coolTime;
    holdLimits[index] = slot.holdLimit;
    _spellManager->fillSpellInfo(index, types, names, states, coolTimes, holdLimits);
    slot.type = types[index];
    slot.name = names[index];
    slot.state = states[index];
    slot.coolTime = coolTimes[index];
    slot.holdLimit = holdLimits[index];

    showPicture(slot.icon, UiUtil::getSpellIconPath(slot.name));
    setNodeVisible(slot.icon, true);
    setNodeVisible(slot.cover, true);
    // The lock is just a picture; what blocks a press is the state, as takeTouch() accepts a ready
    // slot only.
    setNodeVisible(slot.locked, CEnv::getInstance()->upgradeManager()->getUpgradeLevel(slot.name) < 1);
    setNodeVisible(slot.cooldownNode, false);
    slot.holdElapsed = 0.0f;
    slot.cooldownElapsed = 0.0f;
}

// ---- Touches ----------------------------------------------------------------------------------------

int SpellControl::findTouchedRegion(const engine::Vec2& location) const {
    // Slots already held are passed over, and where areas overlap the lowest index wins.
    // Visibility and state are left to takeTouch().
    for (int i = 0; i < _validSpellCount; ++i) {
        if (_slots[i].touchId == -1 && _slots[i].touchArea.containsPoint(location)) {
            return i;
        }
    }
    return -1;
}

void SpellControl::setTouchId(int touchId, const engine::Vec2& location) {
    const int index = findTouchedRegion(location);
    if (index != -1) {
        takeTouch(index, touchId);
    }
}

// A node's own flag says nothing about its parents, so the walk goes up to _root. A button that is
// not below _root counts as hidden.
bool SpellControl::isButtonShown(int index) const {
    for (engine::Node* node = _slots[index].button; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
        if (node == _root) {
            return true;
        }
    }
    return false;
}

// Nothing is used yet; the frame step does that. A press during cool-down is dropped, not
// remembered, so the player has to press again once the slot is ready.
void SpellControl::takeTouch(int index, int touchId) {
    Slot& slot = _slots[index];
    if (!isButtonShown(index) || slot.touchId != -1 || slot.state != SPELL_STATE_READY) {
        return;
    }
    slot.touchId = touchId;
    slot.state = SPELL_STATE_TOUCHED;
    slot.holdElapsed = 0.0f;
}

// The slot is freed before startCooldown(), which acts on a spell being held and ignores the rest.
// For a tapped spell the release therefore does no more than allow the next touch.
void SpellControl::releaseTouchId(int touchId) {
    for (int i = 0; i < _validSpellCount; ++i) {
        if (_slots[i].touchId == touchId) {
            _slots[i].touchId = -1;
            startCooldown(i);
            return;
        }
    }
}

// There is no hit test for a key, but the checks of takeTouch() apply. A repeated key press does
// nothing, because the slot is already taken.
void SpellControl::setTouchIdByKeyboard(int slot) {
    if (isSlot(slot) && slot < _validSpellCount) {
        takeTouch(slot, keyboardTouchId(slot));
    }
}

void SpellControl::releaseTouchIdBykeyboard(int slot) {
    if (isSlot(slot)) {
        releaseTouchId(keyboardTouchId(slot));
    }
}

// Ends a held spell on release. Without a cool time the slot is ready at once; in both cases the
// manager is told that the spell is over.
void SpellControl::startCooldown(int index) {
    Slot& slot = _slots[index];
    if (slot.type != SPELL_TYPE_HOLD || slot.state != SPELL_STATE_HOLDING) {
        return;
    }
    if (slot.coolTime > 0.0f) {
        showCooldown(index);
    } else {
        slot.state = SPELL_STATE_READY;
        slot.cooldownElapsed = 0.0f;
    }
    _spellManager->unuseSpell(slot.name);
}

// Starts the count from zero with a full ring and the whole cool time on the label. Callers check
// that the cool time is above zero.
void SpellControl::showCooldown(int index) {
    Slot& slot = _slots[index];
    slot.state = SPELL_STATE_COOLDOWN;
    slot.cooldownElapsed = 0.0f;
    setNodeVisible(slot.cooldownNode, true);
    if (slot.cooldownProgress != nullptr) {
        slot.cooldownProgress->setPercentage(100.0f);
    }
    setRemainedCooltime(index, slot.coolTime);
}

// ---- Frame step -------------------------------------------------------------------------------------

void SpellControl::updateSpellControl(float dt) {
    // The states are tested one after another, not as alternatives, so a slot can pass through
    // several in one frame. A tapped spell with a cool time of 7 and a frame of 0.02 goes from
    // touched to cool-down and already has 6.98 seconds left.
    for (int i = 0; i < _validSpellCount; ++i) {
        if (_slots[i].state == SPELL_STATE_TOUCHED) {
            useTouchedSpell(i);
        }
        if (_slots[i].state == SPELL_STATE_HOLDING) {
            updateHeldSpell(i, dt);
        }
        if (_slots[i].state == SPELL_STATE_COOLDOWN) {
            updateCooldown(i, dt);
        }
    }
}

// A tapped spell begins its cool-down at the moment of use, while a held one waits until the hold
// ends. The touch id stays set, so a finger resting on the button does not fire the spell again.
void SpellControl::useTouchedSpell(int index) {
    Slot& slot = _slots[index];
    if (slot.type == SPELL_TYPE_HOLD) {
        if (slot.touchId == -1) {
            // Pressed and let go before the spell began: nothing was used, so nothing is spent.
            slot.state = SPELL_STATE_READY;
            return;
        }
        slot.state = SPELL_STATE_HOLDING;
    } else if (slot.coolTime > 0.0f) {
        showCooldown(index);
    } else {
        slot.state = SPELL_STATE_READY;
    }
    _spellManager->useSpell(slot.name);
}

void SpellControl::updateHeldSpell(int index, float dt) {
    Slot& slot = _slots[index];
    slot.holdElapsed += dt;
    // A limit of 3 seconds with 0.75 elapsed reports 75 percent. The test for a positive limit
    // also guards the division.
    if (slot.touchHoldingCallback && slot.holdLimit > 0.0f) {
        slot.touchHoldingCallback(index, (slot.holdLimit - slot.holdElapsed) / slot.holdLimit * 100.0f);
    }
    // A hold of exactly the limit still goes on; the first frame beyond it ends the spell.
    if (slot.holdElapsed <= slot.holdLimit) {
        return;
    }
    // Taking the slot from the finger makes its later release harmless and requires a new press
    // for the next use.
    slot.touchId = -1;
    if (slot.coolTime > 0.0f) {
        showCooldown(index);
    } else {
        slot.state = SPELL_STATE_READY;
    }
    _spellManager->unuseSpell(slot.name);
}

void SpellControl::updateCooldown(int index, float dt) {
    Slot& slot = _slots[index];
    slot.cooldownElapsed += dt;
    // Returning here keeps the remaining time above zero below. With a cool time of 30 and 7.5
    // elapsed, 22.5 seconds remain and the ring shows 75 percent.
    if (slot.cooldownElapsed >= slot.coolTime) {
        setNodeVisible(slot.cooldownNode, false);
        slot.state = SPELL_STATE_READY;
        return;
    }
    const float remained = slot.coolTime - slot.cooldownElapsed;
    if (slot.cooldownProgress != nullptr) {
        slot.cooldownProgress->setPercentage(remained / slot.coolTime * 100.0f);
    }
    setRemainedCooltime(index, remained);
}

void SpellControl::setRemainedCooltime(int index, float seconds) {
    if (!isSlot(index)) {
        return;
    }
    Slot& slot = _slots[index];
    // Rounds up to whole seconds, so the label does not run ahead of the time: 2.5 shows 3, and
    // exactly 2 shows 2.
    const int shown = static_cast<int>(std::max(seconds, 0.0f) + 0.999f);
    // The label is rewritten only when the number changes, not on each frame of the cool-down.
    if (shown == slot.lastShownSeconds) {
        return;
    }
    slot.lastShownSeconds = shown;
    if (shown != 0 && slot.cooltimeLabel != nullptr) {
        slot.cooltimeLabel->setString(formatA("%d", shown));
    }
}

// ---- Queries and switches ---------------------------------------------------------------------------

float SpellControl::getSpellCooltime(int index) const {
    return isSlot(index) ? _slots[index].coolTime : 0.0f;
}

// Hiding a button stops new presses through isButtonShown(), but a spell already held goes on
// until it is released or reaches its limit.
void SpellControl::showSpellButton(bool show, int index) {
    if (index == -1) {
        setNodeVisible(_root, show);
    } else if (isSlot(index)) {
        setNodeVisible(_slots[index].button, show);
    }
}

// An empty callback switches the reports off, since updateHeldSpell() tests it before calling.
void SpellControl::setRemainedTouchHoldingTimeCallback(int index, TouchHoldingCallback callback) {
    if (!isSlot(index)) {
        STAGE_ASSERT(false);
        return;
    }
    _slots[index].touchHoldingCallback = std::move(callback);
}
