/*
 * Looks a name up in a table of small reader functions and runs the one found against the current
 * stage. The name is checked first, then the scene, its main layer, the player and the rule, so a
 * reader can rely on the last two. Things behind them, such as the kit, the upgrade manager or the
 * map, may be missing; the readers that check for them then give a default value and not an error.
 */
#include "drive/StageValues.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "data/DataDungeon.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "stage/CCharacterManager.h"
#include "stage/CPlayerUnit.h"
#include "stage/CTilemapInfo.h"
#include "stage/CUpgradeManager.h"
#include "stage/GameRuleBase.h"
#include "stage/LayerInGame.h"
#include "stage/PlayerKit.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace drive {

namespace {

// What a value is read from: the running stage's player and rule, both present.
struct Stage {
    // Plain references, so a Stage must not outlive the shared pointers that readStageValue holds
    // while it calls the reader.
    CPlayerUnit& player;
    GameRuleBase& rule;
};

using Reader = std::function<double(const Stage&)>;

// Where the fox stands on the map: the place its kit's moving node has.
engine::Vec2 place(const Stage& s) {
    PlayerKit* kit = s.player.getPlayerKit();
    // With no kit or no moving node the place is a default Vec2, and the read still counts as a
    // success.
    engine::Node* root = kit != nullptr ? kit->getFakeRoot() : nullptr;
    return root != nullptr ? root->getPosition() : engine::Vec2();
}

// The argument must be a valid index of spellUseState; the table passes 0 to 3. A missing manager
// or record reads as 0, the same as a stored 0.
double spellWord(int spell) {
    CCharacterManager* characters = CEnv::getInstance()->characterManager();
    const currentCharacterRecord* record =
        characters != nullptr ? characters->getCurrentCharacter() : nullptr;
    return record != nullptr ? record->spellUseState[spell] : 0;
}

double upgradeLevel(int spell) {
    CUpgradeManager* upgrades = CEnv::getInstance()->upgradeManager();
    return upgrades != nullptr ? upgrades->getUpgradeLevel(static_cast<enSpellName>(spell)) : 0;
}

const std::vector<std::pair<std::string, Reader>>& readers() {
    // Built once, on the first call, and kept for the rest of the run. Each lambda fetches what it
    // needs when it is called, so the table holds nothing that belongs to one stage and serves the
    // next one too.
    static const std::vector<std::pair<std::string, Reader>> table{
        {"player.x", [](const Stage& s) { return place(s).x; }},
        {"player.y", [](const Stage& s) { return place(s).y; }},
        {"player.state", [](const Stage& s) { return static_cast<int>(s.player.getPlayerState()); }},
        {"player.tile", [](const Stage& s) { return static_cast<int>(s.player.getTileType()); }},
        {"play_state", [](const Stage&) { return CEnv::getInstance()->getGameStatus()->_playState; }},
        {"time.left", [](const Stage& s) { return s.rule.getRemainedTime(); }},
        {"time.elapsed", [](const Stage& s) { return s.rule.getElapsedTime(); }},
        {"score", [](const Stage& s) { return s.rule.getScore(); }},
        {"gems", [](const Stage& s) { return s.rule.getAcquiredGemCount(); }},
        {"spell_points", [](const Stage& s) { return s.rule.getAcquiredSpellPoints(); }},
        {"spell_points.left",
         [](const Stage&) {
             CUpgradeManager* upgrades = CEnv::getInstance()->upgradeManager();
             return upgrades != nullptr ? upgrades->getRemainedSpellPoints() : 0;
         }},
        {"spell.0", [](const Stage&) { return spellWord(0); }},
        {"spell.1", [](const Stage&) { return spellWord(1); }},
        {"spell.2", [](const Stage&) { return spellWord(2); }},
        {"spell.3", [](const Stage&) { return spellWord(3); }},
        {"upgrade.0", [](const Stage&) { return upgradeLevel(0); }},
        {"upgrade.1", [](const Stage&) { return upgradeLevel(1); }},
        {"upgrade.2", [](const Stage&) { return upgradeLevel(2); }},
        {"upgrade.3", [](const Stage&) { return upgradeLevel(3); }},
        {"difficulty",
         [](const Stage& s) {
             const std::shared_ptr<DataDungeon> row = s.rule.getDataDungeon();
             return row != nullptr ? row->difficulty : 0;
         }},
        {"map.rows",
         [](const Stage&) {
             CTilemapInfo* map = CEnv::getInstance()->getTilemapInfo();
             // The shared pointer keeps the info alive while its mapInfo is read. A missing map,
             // info or mapInfo gives 0 rows.
             const std::shared_ptr<TmxInfo> info = map != nullptr ? map->tmxInfo() : nullptr;
             return info != nullptr && info->mapInfo != nullptr ? info->mapInfo->getMapSize().height : 0;
         }},
    };
    return table;
}

} // namespace

bool readStageValue(const std::string& name, double& value, std::string& error) {
    const auto& table = readers();
    const auto reader =
        std::find_if(table.begin(), table.end(), [&](const auto& e) { return e.first == name; });
    if (reader == table.end()) {
        error = "no stage value is called " + name;
        return false;
    }
    SceneBase* scene = MyApplication::GetCurrentScene();
    // The cast gives null when the main layer is of another kind or there is none, so both cases
    // end in the error below. On failure value is left untouched.
    auto* layer = scene != nullptr ? dynamic_cast<LayerInGame*>(scene->GetMainLayer()) : nullptr;
    std::shared_ptr<CPlayerUnit> player = layer != nullptr ? layer->getPlayerUnit() : nullptr;
    std::shared_ptr<GameRuleBase> rule = layer != nullptr ? layer->getGameRule() : nullptr;
    if (player == nullptr || rule == nullptr) {
        error = "no stage is being played";
        return false;
    }
    value = reader->second(Stage{*player, *rule});
    return true;
}

} // namespace drive
