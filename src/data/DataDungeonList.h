#pragma once

#include "data/DataDungeon.h"
#include "data/DataListBase.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Map.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

// The stage table: stage key -> row, an index by mode, chapter, difficulty and stage number, and the
// check of a stage's map files against the hashes built into the program.
class DataDungeonList : public Core::RefCount, public DataListBase {
    CORE_DECLARE_CLASS(DataDungeonList)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    using StageIndex =
        std::map<GameMode,
                 std::map<int, std::map<StageDifficulty, std::map<int, std::shared_ptr<DataDungeon>>>>>;

    void Install();
    // The row at that place, or empty after an error line.
    std::shared_ptr<DataDungeon> GetDataDungeon(GameMode mode, int chapter, StageDifficulty difficulty,
                                                int stage) const;
    // Compares every map file of the stage with its built-in hash. True when all pass; otherwise the
    // game is stopped and the result is false.
    bool checkValidation(const std::string& stageKey);
    void setPresetStageFileHashMap();

    Util::Map<Util::String, std::shared_ptr<DataDungeon>> dungeonList;
    StageIndex m_StageIndex;
    std::unordered_map<std::string, int> m_PresetStageFileHashes;

private:
    bool checkFile(const std::string& path);
};
