/*
 * Keeps the level of each spell upgrade and the points that pay for them. reset() builds one
 * record per upgrade in a map, and the queries look it up through getUpgradeInfo, which gives null
 * for a name without a record. Calls by spell turn the spell into an upgrade name first and then
 * take the same path. init() or reset() has to run before use, since the constructor leaves the
 * map empty.
 */
#include "stage/CUpgradeManager.h"

#include "framework/core/Log.h"
#include "stage/UnitMessage.h"

namespace {

// What one level of each upgrade adds, by upgrade name.
constexpr float kIncrements[4] = {1.5f, 0.25f, 40.0f, 20.0f};
constexpr int kMaxLevel = 2;

} // namespace

CUpgradeManager::CUpgradeManager() = default;

CUpgradeManager::~CUpgradeManager() = default;

bool CUpgradeManager::init() {
    reset();
    return true;
}

void CUpgradeManager::reset() {
    _remainedSpellPoints = 0;
    _upgrades.clear();
    for (int name = UPGRADE_NAME_FREEZE; name <= UPGRADE_NAME_REWIND; ++name) {
        // Fresh records replace the old ones, so a pointer taken from getUpgradeInfo before a
        // reset keeps showing the old level.
        auto info = std::make_shared<UpgradeInfo>();
        info->name = static_cast<UpgradeName>(name);
        info->level = 0;
        // The enum value is the table index, so the names from FREEZE to REWIND have to stay
        // within 0 to 3.
        info->increment = kIncrements[name];
        info->maxLevel = kMaxLevel;
        _upgrades[info->name] = info;
    }
}

int CUpgradeManager::getUpgradeLevel(UpgradeName name) const {
    const auto info = getUpgradeInfo(name);
    return info ? info->level : 0;
}

int CUpgradeManager::getUpgradeLevel(enSpellName spell) const {
    return getUpgradeLevel(getUpgradeName(spell));
}

bool CUpgradeManager::isMaxLevel(UpgradeName name) const {
    const auto info = getUpgradeInfo(name);
    return info && info->level == info->maxLevel;
}

bool CUpgradeManager::isMaxLevel(enSpellName spell) const {
    return isMaxLevel(getUpgradeName(spell));
}

bool CUpgradeManager::isUpgradable(UpgradeName name) const {
    // An upgrade that does not exist cannot be bought.
    return getUpgradeInfo(name) && !isMaxLevel(name) && _remainedSpellPoints >= 1;
}

bool CUpgradeManager::isUpgradable(enSpellName spell) const {
    return isUpgradable(getUpgradeName(spell));
}

std::shared_ptr<UpgradeInfo> CUpgradeManager::getUpgradeInfo(UpgradeName name) const {
    const auto found = _upgrades.find(name);
    return found == _upgrades.end() ? nullptr : found->second;
}

std::shared_ptr<UpgradeInfo> CUpgradeManager::getUpgradeInfo(enSpellName spell) const {
    return getUpgradeInfo(getUpgradeName(spell));
}

UpgradeName CUpgradeManager::getUpgradeName(enSpellName spell) const {
    if (spell > SPELL_NAME_REWIND) {
        g_error("%s function:%s line:%d getUpgradeName\n", __FILE__, __func__, __LINE__);
        return UPGRADE_NAME_NONE;
    }
    // The cast relies on a spell and its upgrade having the same number.
    return static_cast<UpgradeName>(spell);
}

// With one point and level 1 of 2, the call gives level 2 and 0 points; a second call returns at
// the check and sends no messages.
void CUpgradeManager::addUpgradeLevel(UpgradeName name) {
    if (!isUpgradable(name)) {
        return;
    }
    getUpgradeInfo(name)->level += 1;
    _remainedSpellPoints -= 1;
    // The spell buttons and the open spell settings redraw from these at the end of the frame.
    for (const char* id : {"skill_level_is_changed", "update_skill_setting_popup"}) {
        auto message = UnitMessage::make(id);
        message->m_Args.Append(Util::Variant(static_cast<int>(name)));
        UnitMessage::send(message);
    }
}

void CUpgradeManager::addUpgradeLevel(enSpellName spell) {
    addUpgradeLevel(getUpgradeName(spell));
}
