#pragma once

#include "stage/StageTypes.h"

#include <cstdint>
#include <memory>

// One recorded frame of the player for the rewind spell.
struct RewindRecordEntry {
    std::uint8_t isValid = 0;
    float positionX = 0.0f;
    float positionY = 0.0f;
    int state = 0;
    int previousState = 0;
    float targetVectorX = 0.0f;
    float targetVectorY = 0.0f;
    float targetPositionX = 0.0f;
    float targetPositionY = 0.0f;
};

// The player's last 420 recorded frames (seven seconds at 60 frames a second) and where the next one
// goes.
struct RewindRecord {
    static constexpr int ENTRY_COUNT = 420;
    RewindRecordEntry entries[ENTRY_COUNT];
    int index = 0;
};

// The selected character as the player unit reads it every frame: movement factors, the booster's
// speed multiplier, the rewind record, and the spells with the use state of each.
struct currentCharacterRecord {
    int characterName = 0;
    float walkFactor = 0.0f;
    float slideFactor = 0.0f;
    float boosterMultiplier = 1.0f;
    RewindRecord rewindRecord;
    int spellCount = 0;
    int spellNames[4] = {};
    int spellUseState[4] = {}; // enSpellUseState per spell
};

// One row of the character table.
struct CharacterTableRow {
    float walkFactor = 1.0f;
    float slideFactor = 1.0f;
    int extraSpellCount = 0;
};

// Keeps the record of the selected character, reused for every selection. The environment creates it
// on first use and owns it.
class CCharacterManager {
public:
    static constexpr int CHARACTER_COUNT = 6;

    CCharacterManager();
    virtual ~CCharacterManager();
    CCharacterManager(const CCharacterManager&) = delete;
    CCharacterManager& operator=(const CCharacterManager&) = delete;

    bool init();
    // Fills the record from the character's row, clears spells and rewind, and hands the spell list to
    // the spell manager.
    void selectCharacter(enCharacterName name);
    currentCharacterRecord* getCurrentCharacter() const { return _currentCharacter.get(); }

private:
    std::unique_ptr<currentCharacterRecord> _currentCharacter;
};
