/*
 * Lets the game enter stages that its own table does not hold, by copying one row from a separate
 * XML table into the table in memory. A request reads that table afresh, looks up the key, records
 * the hashes of the row's map files as the preset ones, and then adds the row. Each step can end
 * the request with a reason in error.
 */
#include "drive/DriveStages.h"

#include "app/ConfigXml.h"
#include "app/UsefulFunction.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"

namespace drive {

namespace {

constexpr const char* kDriveStageTable = "drive/drive_stages.xml";

std::shared_ptr<DataDungeonList> readDriveTable(std::string& error) {
    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(kDriveStageTable);
    if (text.empty()) {
        error = std::string("the driver's stage table ") + kDriveStageTable + " is missing";
        return nullptr;
    }
    std::shared_ptr<DataDungeonList> table = DataDungeonList::Create();
    if (!ConfigXml::ReadObjectFromText(table.get(), text)) {
        error = std::string("the driver's stage table ") + kDriveStageTable + " is not well-formed XML";
        return nullptr;
    }
    table->Install();
    return table;
}

// The stage's map files pass the game's check on the way in when their hashes are the preset ones.
bool vouchForMaps(DataDungeonList& game, const DataDungeon& row, std::string& error) {
    // An entry "a/b" stands for two files, background/a/b.csb and background/a/b.tmx, and both
    // must exist.
    for (const Util::String& entry : row.stageList) {
        if (entry.IsEmpty()) {
            continue;
        }
        for (const char* extension : {".csb", ".tmx"}) {
            const std::string path = "background/" + entry.AsStdString() + extension;
            const auto [found, hash] = __UsefulFunction::getFileHash(path);
            if (!found) {
                error = "the driver's stage map " + path + " is missing";
                return false;
            }
            game.m_PresetStageFileHashes[path] = static_cast<int>(hash);
        }
    }
    return true;
}

} // namespace

bool installDriveStage(const std::string& key, std::string& error) {
    std::shared_ptr<DataDungeonList> game = ResourceManager::getInstance()->m_DataDungeonList;
    if (game == nullptr) {
        error = "the game has no stage table";
        return false;
    }
    std::shared_ptr<DataDungeonList> own = readDriveTable(error);
    if (own == nullptr) {
        return false;
    }
    // The key is sought in the driver's table alone, so the key of a shipped stage gives "unknown
    // stage" here.
    const int index = own->dungeonList.FindIndex(Util::String(key));
    if (index == -1) {
        error = "unknown stage " + key;
        return false;
    }
    const std::shared_ptr<DataDungeon>& row = own->dungeonList.ValueAtIndex(index);
    // The hashes come before the row, so a stage with a missing map is not added to the game's
    // table.
    if (!vouchForMaps(*game, *row, error)) {
        return false;
    }
    // Entering a stage a second time finds its key present and keeps that row; only the hashes are
    // written again.
    if (!game->dungeonList.Contains(Util::String(key))) {
        game->dungeonList.Add(Util::String(key), row);
    }
    return true;
}

} // namespace drive
