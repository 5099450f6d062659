/*
 * Keeps the stages under two lookups that share the same rows: by stage key and by place. Install
 * must run before the others are used, since it builds the place index, writes the checksum text
 * and loads the preset file hashes. GetDataDungeon then reads the index, while checkValidation
 * goes from the key to the stage's map files and tests them through checkFile.
 */
#include "data/DataDungeonList.h"

#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "data/DataPresets.h"
#include "framework/core/Log.h"

PROPERTY_IMPLEMENT_TABLE(DataDungeonList)
CORE_IMPLEMENT_CLASS(DataDungeonList, "DataDungeonList", &Core::RefCount::ms_Rtti,
                     &DataDungeonList::m_Property)

void DataDungeonList::DefineProperties() {
    m_Property.RegisterPropMapObject<Util::String, DataDungeon>(
        Util::Variant::String, Util::Variant::Object, "dungeonList",
        PROPERTY_OFFSET(DataDungeonList, dungeonList), "");
}

void DataDungeonList::Install() {
    for (auto& entry : dungeonList) {
        DataDungeon& row = *entry.Value();
        row.Install();
        // The key is known only to the map, so it is copied into the row here. If two rows name
        // the same place, the later one replaces the earlier in the index, though both stay in
        // dungeonList.
        row.stageKey = entry.Key();
        m_StageIndex[row.mode][row.chapterNo][row.stageDifficulty][row.stageNo] = entry.Value();
        row.setChecksum(m_ChecksumStream);
    }
    setPresetStageFileHashMap();
}

void DataDungeonList::setPresetStageFileHashMap() {
    m_PresetStageFileHashes = DataPresets::Get().stageFileHashes;
}

std::shared_ptr<DataDungeon> DataDungeonList::GetDataDungeon(GameMode mode, int chapter,
                                                             StageDifficulty difficulty, int stage) const {
    std::shared_ptr<DataDungeon> row;
    // Each level uses find because operator[] would insert empty branches and cannot be called on
    // a const map.
    if (const auto byMode = m_StageIndex.find(mode); byMode != m_StageIndex.end()) {
        if (const auto byChapter = byMode->second.find(chapter); byChapter != byMode->second.end()) {
            if (const auto byDifficulty = byChapter->second.find(difficulty);
                byDifficulty != byChapter->second.end()) {
                if (const auto byStage = byDifficulty->second.find(stage);
                    byStage != byDifficulty->second.end()) {
                    row = byStage->second;
                }
            }
        }
    }
    if (!row) {
        g_error("[k8DataDungeonList::GetDataDungeon] mode(%d) chapter(%d) difficulty(%d) stage(%d)\n", mode,
                chapter, difficulty, stage);
    }
    return row;
}

bool DataDungeonList::checkFile(const std::string& path) {
    const auto [found, hash] = __UsefulFunction::getFileHash(path);
    if (!found) {
        g_error("file hash fail: %s", path.c_str());
        GameStop::Stop("file hash fail: " + path);
        return false;
    }
    // The lookup needs the exact path text that checkValidation builds, such as "background/x.csb"
    // for the entry "x".
    const auto preset = m_PresetStageFileHashes.find(path);
    if (preset == m_PresetStageFileHashes.end() || preset->second != static_cast<int>(hash)) {
        g_error("Found Invalid Data: %s", path.c_str());
        GameStop::Stop("Found Invalid Data: " + path);
        return false;
    }
    return true;
}

bool DataDungeonList::checkValidation(const std::string& stageKey) {
    const int index = dungeonList.FindIndex(Util::String(stageKey));
    if (index == -1) {
        g_error("Found Invalid Data: stage %s", stageKey.c_str());
        GameStop::Stop("Found Invalid Data: stage " + stageKey);
        return false;
    }
    for (const Util::String& entry : dungeonList.ValueAtIndex(index)->stageList) {
        // An empty name ends the list: with "a", "", "b" only the two files of "a" are compared.
        if (entry.IsEmpty()) {
            return true;
        }
        const std::string base = "background/" + entry.AsStdString();
        if (!checkFile(base + ".csb") || !checkFile(base + ".tmx")) {
            return false;
        }
    }
    return true;
}
