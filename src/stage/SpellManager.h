#pragma once

#include "stage/StageTypes.h"

// One row of the fixed spell table.
struct SpellTableRow {
    enSpellName name = SPELL_NAME_NONE;
    enSpellType type = SPELL_TYPE_TOUCH;
    enSpellState state = SPELL_STATE_LOCKED;
    float lastingTime = 0.0f; // seconds a tapped spell runs
    float coolTime = 0.0f;    // seconds
    float secondValue = 0.0f; // seconds a held spell may be held
};

// The spells of the selected character by slot, with the fixed spell table, and the start and end of
// a spell's use (its use state, sound and booster multiplier). The environment creates it on first use
// and owns it.
class SpellManager {
public:
    static constexpr int SPELL_SLOT_COUNT = 4;

    SpellManager();
    virtual ~SpellManager();
    SpellManager(const SpellManager&) = delete;
    SpellManager& operator=(const SpellManager&) = delete;

    bool init();
    // Copies the number of spells and their slots from the character record.
    void setSpellList();
    enSpellName getSpellName(int slot) const;
    // The slot holding the spell; -1, with an assertion line, when none does.
    int getSpellIndex(enSpellName name) const;
    int getSpellIndex(int name) const { return getSpellIndex(static_cast<enSpellName>(name)); }
    int getValidSpellCount() const { return _validSpellCount; }
    float getSpellLastingTime(enSpellName name) const;
    float getSpellLastingTime(int name) const { return getSpellLastingTime(static_cast<enSpellName>(name)); }
    // Writes the slot's table row, upgraded, into the caller's arrays at the slot.
    void fillSpellInfo(int slot, enSpellType* types, enSpellName* names, enSpellState* states,
                       float* coolTimes, float* secondValues);
    void useSpell(enSpellName name);
    void unuseSpell(enSpellName name);
    void useSpell(int name) { useSpell(static_cast<enSpellName>(name)); }
    void unuseSpell(int name) { unuseSpell(static_cast<enSpellName>(name)); }

    static const SpellTableRow& getSpellTableRow(enSpellName name);

private:
    int _validSpellCount = 0;
    enSpellName _spellNames[SPELL_SLOT_COUNT] = {SPELL_NAME_NONE, SPELL_NAME_NONE, SPELL_NAME_NONE,
                                                 SPELL_NAME_NONE};
    float _lastingTimes[SPELL_SLOT_COUNT] = {};
};
