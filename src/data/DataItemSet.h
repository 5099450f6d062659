#pragma once

#include "data/DataBase.h"
#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"

#include <map>
#include <vector>

// What a draw hands out: an item and its amount.
struct RewardItemInfo {
    int itemIndex = -1;
    int amount = 0;
};

// A recipe for a random reward: slots of items with amount ranges and a rate per slot out of 10000.
// The draw mode decides whether one slot is drawn (and one or all of its items given), whether every
// slot gets its own chance, or whether the slots name further sets to draw.
class DataItemSet : public Core::RefCount, public DataBase {
    CORE_DECLARE_CLASS(DataItemSet)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    enum DrawMode { NONE = -1, ONE = 0, ALL = 1, SLOT_ONE = 2, SLOT_ALL = 3, SLOT_SET = 4 };

    // One entry of a slot: an item index (a set key in SLOT_SET) and its amount range.
    struct InfoDataItemSet {
        int itemIndex = 0;
        int minAmount = 1;
        int maxAmount = 1;
    };
    using Slot = std::vector<InfoDataItemSet>;

    void setChecksum(std::ostringstream& stream) override;
    // Reads the mode name and parses the slot texts.
    void Install();

    // The slot drawn by rate, or -1 when the rates never reach the draw.
    int GetRandomItemSet() const;
    // One entry of the slot with a drawn amount; false (nothing written) when the slot does not exist
    // or holds no entry.
    bool GetRandomItemInfo(int slot, RewardItemInfo& out) const;
    // Mode ONE: one entry of a drawn slot. A failed draw still appends the record (-1, 0).
    bool GetRandomItemInfo(std::vector<RewardItemInfo>& out) const;
    // Mode ALL: every entry of a drawn slot.
    bool GetRandomItemInfoList(std::vector<RewardItemInfo>& out) const;
    // count different entries of a drawn slot; nothing when it holds fewer.
    void GetRandomItemInfoWithoutRepetition(int count, std::vector<RewardItemInfo>& out) const;
    // Modes SLOT_ONE and SLOT_ALL: every slot with its own chance gives one entry.
    bool GetRandomItemInfoListMultiSlotItemOnce(std::vector<RewardItemInfo>& out) const;
    bool GetRandomItemInfoListMultiSlotItemAll(std::vector<RewardItemInfo>& out) const;
    // The slots that pass their chance, in order; the draw of SLOT_SET walks their entries.
    std::vector<int> GetPassedSlots() const;

    int drawMode = NONE;
    Util::Array<int> ItemSetRate;
    std::map<int, Slot> slots;
    Util::String GetItemNumber;
    Util::Array<Util::String> ItemSet;

private:
    static int drawAmount(const InfoDataItemSet& entry);
};
