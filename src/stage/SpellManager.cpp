/*
 * Links the spell slots of the current character to a fixed table and passes spell use on to the
 * character's record. setSpellList() copies the slot assignment and has to run before the slot
 * queries; fillSpellInfo() then combines a table row with the upgrade level. useSpell() and
 * unuseSpell() cast nothing themselves: they write a requested or ended state into the record.
 */
#include "stage/SpellManager.h"

#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "framework/core/Log.h"
#include "stage/CCharacterManager.h"
#include "stage/CUpgradeManager.h"

namespace {

// The fixed spell table, indexed by spell.
const SpellTableRow kSpellTable[SpellManager::SPELL_SLOT_COUNT] = {
    {SPELL_NAME_FREEZE, SPELL_TYPE_HOLD, SPELL_STATE_LOCKED, 0.0f, 0.0f, 200000000.0f},
    {SPELL_NAME_BOOSTER, SPELL_TYPE_TOUCH, SPELL_STATE_LOCKED, 3.0f, 7.0f, 0.0f},
    {SPELL_NAME_NIGHTMARE, SPELL_TYPE_TOUCH, SPELL_STATE_LOCKED, 5.0f, 60.0f, 0.0f},
    {SPELL_NAME_REWIND, SPELL_TYPE_HOLD, SPELL_STATE_LOCKED, 0.0f, 30.0f, 3.0f},
};

// Indexed by spell name like the table above, so both must keep the same order.
const char* const kSpellSounds[SpellManager::SPELL_SLOT_COUNT] = {"spell_freeze.mp3", "spell_booster.mp3",
                                                                  "spell_nightmare.mp3", "spell_rewind.mp3"};

bool isSpell(int name) {
    return name >= SPELL_NAME_FREEZE && name <= SPELL_NAME_REWIND;
}

bool isSlot(int slot) {
    return slot >= 0 && slot < SpellManager::SPELL_SLOT_COUNT;
}

// Function and line are passed in because taken here they would name this helper instead of the
// place that failed.
void logBadSpell(const char* function, int line, int value) {
    g_error("%s function:%s line:%d (%d)\n", __FILE__, function, line, value);
}

} // namespace

SpellManager::SpellManager() = default;

SpellManager::~SpellManager() = default;

bool SpellManager::init() {
    return true;
}

// Needs a current character and has to be repeated when that changes, as the names are copied.
// They are cast unchecked; fillSpellInfo() tests them before using one as an index.
void SpellManager::setSpellList() {
    const currentCharacterRecord* record = CEnv::getInstance()->characterManager()->getCurrentCharacter();
    _validSpellCount = record->spellCount;
    for (int slot = 0; slot < SPELL_SLOT_COUNT; ++slot) {
        _spellNames[slot] = static_cast<enSpellName>(record->spellNames[slot]);
    }
}

enSpellName SpellManager::getSpellName(int slot) const {
    return isSlot(slot) ? _spellNames[slot] : SPELL_NAME_NONE;
}

// If a spell sits in several slots, the first one is returned. A spell in no slot is logged and
// gives -1.
int SpellManager::getSpellIndex(enSpellName name) const {
    for (int slot = 0; slot < SPELL_SLOT_COUNT; ++slot) {
        if (_spellNames[slot] == name) {
            return slot;
        }
    }
    logBadSpell(__func__, __LINE__, name);
    return -1;
}

float SpellManager::getSpellLastingTime(enSpellName name) const {
    return isSlot(name) ? _lastingTimes[name] : 0.0f;
}

// Writes just the element at slot of each array, so the arrays must reach that far. A bad slot or
// spell is logged and leaves them untouched, which SpellControl::resetSpell() relies on to keep
// its values.
void SpellManager::fillSpellInfo(int slot, enSpellType* types, enSpellName* names, enSpellState* states,
                                 float* coolTimes, float* secondValues) {
    if (!isSlot(slot) || !isSpell(_spellNames[slot])) {
        logBadSpell(__func__, __LINE__, slot);
        return;
    }
    const SpellTableRow& row = kSpellTable[_spellNames[slot]];
    types[slot] = row.type;
    names[slot] = row.name;
    states[slot] = row.state;
    coolTimes[slot] = row.coolTime;
    secondValues[slot] = row.secondValue;
    _lastingTimes[slot] = row.lastingTime;

    const CUpgradeManager* upgrades = CEnv::getInstance()->upgradeManager();
    const auto upgrade = upgrades->getUpgradeInfo(row.name);
    // A spell without an upgrade level keeps the table's locked state and its unreduced cool time.
    if (!upgrade || upgrade->level < 1) {
        return;
    }
    states[slot] = SPELL_STATE_READY;
    // Level 1 only unlocks; each further level shortens the cool time of these two spells. A cool
    // time of 60 with an increment of 5 comes to 60 - 5 * 2 = 50 at level 3.
    if (row.name == SPELL_NAME_NIGHTMARE || row.name == SPELL_NAME_REWIND) {
        coolTimes[slot] -= upgrade->increment * static_cast<float>(upgrade->level - 1);
    }
}

void SpellManager::useSpell(enSpellName name) {
    if (!isSpell(name)) {
        logBadSpell(__func__, __LINE__, name);
        return;
    }
    CEnv* env = CEnv::getInstance();
    currentCharacterRecord* record = env->characterManager()->getCurrentCharacter();
    record->spellUseState[name] = SPELL_USE_STATE_REQUESTED;
    CSoundManager::getInstance()->playEffect(kSpellSounds[name], false, 1.0f);
    if (name == SPELL_NAME_BOOSTER) {
        const auto upgrade = env->upgradeManager()->getUpgradeInfo(UPGRADE_NAME_BOOSTER);
        // Here level 1 already counts: an increment of 0.1 gives a multiplier of 1.1 at level 1
        // and 1.2 at level 2. Without an upgrade record it stays 1.
        const float level = upgrade ? static_cast<float>(upgrade->level) : 0.0f;
        const float increment = upgrade ? upgrade->increment : 0.0f;
        record->boosterMultiplier = 1.0f + increment * level;
    }
}

// SpellControl calls this when a hold ends; a tapped spell gets no such call from it. Ending the
// booster restores the neutral multiplier 1.
void SpellManager::unuseSpell(enSpellName name) {
    if (!isSpell(name)) {
        logBadSpell(__func__, __LINE__, name);
        return;
    }
    currentCharacterRecord* record = CEnv::getInstance()->characterManager()->getCurrentCharacter();
    record->spellUseState[name] = SPELL_USE_STATE_ENDED;
    if (name == SPELL_NAME_BOOSTER) {
        record->boosterMultiplier = 1.0f;
    }
}

// A reference has to refer to some row, so an invalid name yields the freeze row. The row belongs
// to the constant table and stays valid.
const SpellTableRow& SpellManager::getSpellTableRow(enSpellName name) {
    return kSpellTable[isSpell(name) ? name : SPELL_NAME_FREEZE];
}
