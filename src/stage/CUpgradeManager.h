#pragma once

#include "stage/StageTypes.h"

#include <map>
#include <memory>

// The upgrade of one spell during a stage.
struct UpgradeInfo {
    UpgradeName name = UPGRADE_NAME_NONE;
    int level = 0;
    float increment = 0.0f; // what each level adds
    int maxLevel = 2;
};

// The spell upgrades bought with spell points during one stage, and the points left. Levels and
// points do not outlast a stage. The environment creates it on first use and owns it.
class CUpgradeManager {
public:
    CUpgradeManager();
    virtual ~CUpgradeManager();
    CUpgradeManager(const CUpgradeManager&) = delete;
    CUpgradeManager& operator=(const CUpgradeManager&) = delete;

    bool init();
    // No points; every upgrade at level 0.
    void reset();
    void addSpellPoint(int points) { _remainedSpellPoints += points; }
    int getRemainedSpellPoints() const { return _remainedSpellPoints; }

    int getUpgradeLevel(UpgradeName name) const;
    int getUpgradeLevel(enSpellName spell) const;
    bool isMaxLevel(UpgradeName name) const;
    bool isMaxLevel(enSpellName spell) const;
    bool isUpgradable(UpgradeName name) const;
    bool isUpgradable(enSpellName spell) const;
    std::shared_ptr<UpgradeInfo> getUpgradeInfo(UpgradeName name) const;
    std::shared_ptr<UpgradeInfo> getUpgradeInfo(enSpellName spell) const;
    // A spell above 3 gives NONE, with an assertion line.
    UpgradeName getUpgradeName(enSpellName spell) const;
    // Spends a point on a level unless the upgrade is at its maximum or no point is left, and tells
    // the stage with "skill_level_is_changed" and "update_skill_setting_popup".
    void addUpgradeLevel(UpgradeName name);
    void addUpgradeLevel(enSpellName spell);

private:
    std::map<UpgradeName, std::shared_ptr<UpgradeInfo>> _upgrades;
    int _remainedSpellPoints = 0;
};
