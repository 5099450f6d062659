#pragma once

#include "data/DataBase.h"
#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"

#include <vector>

using GameMode = int;
using StageDifficulty = int;

// One stage: where it stands (mode, chapter, difficulty, number), its time limit and ticket cost, the
// score goals of its stars, its clear reward, starting spell levels, music and map files.
class DataDungeon : public Core::RefCount, public DataBase {
    CORE_DECLARE_CLASS(DataDungeon)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    void setChecksum(std::ostringstream& stream) override;
    void Install();
    // Stage maps are checked file by file when a stage is entered: deliberately empty.
    void setDungeonMapChecksum() {}

    Util::String stageKey;
    GameMode mode = 0;
    Util::String title;
    int timeLimit = 0;
    int ticketCost = 0;
    int chapterNo = 0;
    int stageNo = 0;
    StageDifficulty stageDifficulty = 0;
    std::vector<int> defaultSpellLevels;
    int scoreGoal = 0;
    int scoreStar2 = 0;
    int rewardItemSet = 0;
    Util::Array<Util::String> stageList;
    Util::String bgmPath;
    int gameMode = 0;
    int difficulty = 0;
    Util::String defaultSpellLevel;
};
