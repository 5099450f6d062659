#pragma once

#include "data/DataItemSet.h"
#include "data/DataListBase.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Map.h"

#include <memory>
#include <set>
#include <vector>

class DataItemList;

// The item-set table: set key -> set, with the reward draws the game uses and the validation of every
// set against the item table.
class DataItemSetList : public Core::RefCount, public DataListBase {
    CORE_DECLARE_CLASS(DataItemSetList)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    void Install();
    // The validation below needs the item table; the loader gives it the one loaded before.
    void SetItemList(std::shared_ptr<DataItemList> items) { m_Items = std::move(items); }
    bool Check() override;

    std::shared_ptr<DataItemSet> GetData(int key) const;
    // Draws the set's rewards by its mode and appends them to out.
    bool GetRandomItemInfo(int key, std::vector<RewardItemInfo>& out) const;
    // The single draw of a mode-ONE set; false for any other mode or a missing set.
    bool GetRandomItemInfo(int key, RewardItemInfo& out) const;
    void GetRandomItemInfoWithoutRepetition(int count, int key, std::vector<RewardItemInfo>& out) const;
    bool GetRandomItemInfoListMultiSlotItemSet(const DataItemSet& set,
                                               std::vector<RewardItemInfo>& out) const;

    Util::Map<int, std::shared_ptr<DataItemSet>> List;

private:
    bool draw(int key, std::vector<RewardItemInfo>& out, std::set<int>& path) const;
    bool drawSets(const DataItemSet& set, std::vector<RewardItemInfo>& out, std::set<int>& path) const;
    void validate(int key, const DataItemSet& set) const;
    void validateItemSlots(int key, const DataItemSet& set) const;
    void validateSetSlots(int key, const DataItemSet& set) const;

    std::shared_ptr<DataItemList> m_Items;
};
