#pragma once

#include "data/DataBase.h"
#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/String.h"

// One step of a quest: what completes it, what it rewards and the score it is worth.
class DataQuest : public Core::RefCount, public DataBase {
    CORE_DECLARE_CLASS(DataQuest)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    ~DataQuest() override = default;
    void setChecksum(std::ostringstream& stream) override;
    // Copies the read category and completion type into their fields.
    void Install();

    int key = -1;
    int step = -1;
    // The quest numbers of the game's progress (QuestCategory, QuestCompleteType) as the table holds them.
    int questCategory = -1;
    Util::String title_g;
    Util::String desc_g;
    int questCompleteType = -1;
    int completeArg = 0;
    int completeValue = 0;
    int rewardType = 0;
    int rewardAmount = 0;
    int score = 0;
    Util::String linkedDungeonKey;
    int category = 0;
    int completeType = 0;
};
