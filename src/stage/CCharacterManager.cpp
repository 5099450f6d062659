/*
 * Fills the one record that describes the selected character from a fixed table, then tells the
 * spell manager to set up its list. The record is created by init() or by the first valid
 * selection.
 */
#include "stage/CCharacterManager.h"

#include "app/CEnv.h"
#include "framework/core/Log.h"
#include "stage/SpellManager.h"

namespace {

// Every character moves alike and brings no spell beyond the four.
const CharacterTableRow kCharacterTable[CCharacterManager::CHARACTER_COUNT] = {
    {1.0f, 1.0f, 0}, {1.0f, 1.0f, 0}, {1.0f, 1.0f, 0}, {1.0f, 1.0f, 0}, {1.0f, 1.0f, 0}, {1.0f, 1.0f, 0},
};

constexpr int kBaseSpellCount = 4;

} // namespace

CCharacterManager::CCharacterManager() = default;

CCharacterManager::~CCharacterManager() = default;

bool CCharacterManager::init() {
    _currentCharacter = std::make_unique<currentCharacterRecord>();
    return true;
}

void CCharacterManager::selectCharacter(enCharacterName name) {
    // Valid names run from 0 to 5; another value is logged and leaves the current record as it
    // was.
    if (name < CHARACTER_NAME_0 || name >= CHARACTER_COUNT) {
        g_error("%s function:%s line:%d (%d)\n", __FILE__, __func__, __LINE__, static_cast<int>(name));
        return;
    }
    if (!_currentCharacter) {
        init();
    }
    const CharacterTableRow& row = kCharacterTable[name];
    currentCharacterRecord& record = *_currentCharacter;
    // Overwrites the record in place, so rewind frames and spell use states are cleared while
    // pointers from getCurrentCharacter() stay valid.
    record = currentCharacterRecord{};
    record.characterName = name;
    record.walkFactor = row.walkFactor;
    record.slideFactor = row.slideFactor;
    record.boosterMultiplier = 1.0f;
    // With no extra spells this gives 0 + 4 = 4, the size of spellNames.
    record.spellCount = row.extraSpellCount + kBaseSpellCount;
    for (int slot = 0; slot < kBaseSpellCount; ++slot) {
        record.spellNames[slot] = slot;
    }
    CEnv::getInstance()->spellManager()->setSpellList();
}
