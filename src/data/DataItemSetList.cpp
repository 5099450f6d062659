/*
 * Looks up reward sets by key, draws from them according to their mode, and checks their data
 * before the game relies on it. A draw by key goes through draw, which hands simple modes to the
 * set itself and sends SLOT_SET to drawSets, which calls draw again for each set named. Check
 * needs the rows installed and the item table supplied through SetItemList. A broken rule there
 * ends the program through AssertData, so the validators can go on as if the rule held.
 */
#include "data/DataItemSetList.h"

#include "data/DataItemList.h"
#include "framework/core/Log.h"

#include <numeric>

PROPERTY_IMPLEMENT_TABLE(DataItemSetList)
CORE_IMPLEMENT_CLASS(DataItemSetList, "DataItemSetList", &Core::RefCount::ms_Rtti,
                     &DataItemSetList::m_Property)

void DataItemSetList::DefineProperties() {
    m_Property.RegisterPropMapObject<int, DataItemSet>(Util::Variant::Int, Util::Variant::Object, "List",
                                                       PROPERTY_OFFSET(DataItemSetList, List), "");
}

namespace {

constexpr int kMaxColumns = 10;
constexpr int kRateSum = 10000;
// Sets kept outside the validation.
constexpr int kFirstExempt = 101;
constexpr int kLastExempt = 105;

// Formats that take one number ignore the extra argument b. Text beyond 259 characters is cut off.
std::string format(const char* fmt, int a, int b = 0) {
    char text[260];
    std::snprintf(text, sizeof text, fmt, a, b);
    return text;
}

} // namespace

void DataItemSetList::Install() {
    for (auto& entry : List) {
        // Install comes first because the checksum includes the mode name it changes to upper
        // case.
        entry.Value()->Install();
        entry.Value()->setChecksum(m_ChecksumStream);
    }
}

std::shared_ptr<DataItemSet> DataItemSetList::GetData(int key) const {
    const int index = List.FindIndex(key);
    return index == -1 ? nullptr : List.ValueAtIndex(index);
}

bool DataItemSetList::GetRandomItemInfo(int key, std::vector<RewardItemInfo>& out) const {
    // Holds the SLOT_SET keys now being expanded, fresh for each outer call, so one draw does not
    // affect the next.
    std::set<int> path;
    return draw(key, out, path);
}

bool DataItemSetList::draw(int key, std::vector<RewardItemInfo>& out, std::set<int>& path) const {
    const std::shared_ptr<DataItemSet> set = GetData(key);
    if (!set) {
        return false;
    }
    switch (set->drawMode) {
    case DataItemSet::ONE:
        return set->GetRandomItemInfo(out);
    case DataItemSet::ALL:
        return set->GetRandomItemInfoList(out);
    case DataItemSet::SLOT_ONE:
        return set->GetRandomItemInfoListMultiSlotItemOnce(out);
    case DataItemSet::SLOT_ALL:
        return set->GetRandomItemInfoListMultiSlotItemAll(out);
    case DataItemSet::SLOT_SET: {
        // A set that reaches itself again through its entries gives nothing the second time round.
        if (!path.insert(key).second) {
            return false;
        }
        const bool result = drawSets(*set, out, path);
        // Removing the key on the way out limits the block to true loops. If a set names set 8 in
        // two of its slots, 8 can be drawn both times, while 7 -> 8 -> 7 stops at the second 7.
        path.erase(key);
        return result;
    }
    default:
        return false;
    }
}

bool DataItemSetList::GetRandomItemInfoListMultiSlotItemSet(const DataItemSet& set,
                                                            std::vector<RewardItemInfo>& out) const {
    // The set arrives without its key, so the path starts empty and does not contain the set
    // itself.
    std::set<int> path;
    return drawSets(set, out, path);
}

bool DataItemSetList::drawSets(const DataItemSet& set, std::vector<RewardItemInfo>& out,
                               std::set<int>& path) const {
    for (int slot : set.GetPassedSlots()) {
        // GetPassedSlots returns keys taken from slots, so at cannot throw here.
        for (const DataItemSet::InfoDataItemSet& entry : set.slots.at(slot)) {
            // In this mode itemIndex is a set key and the entry's amounts are not used. The result
            // is ignored, so a set that gives nothing does not stop the others.
            draw(entry.itemIndex, out, path);
        }
    }
    return true;
}

bool DataItemSetList::GetRandomItemInfo(int key, RewardItemInfo& out) const {
    const std::shared_ptr<DataItemSet> set = GetData(key);
    if (!set || set->drawMode != DataItemSet::ONE) {
        return false;
    }
    const int slot = set->GetRandomItemSet();
    // On failure out is left as it was; unlike the vector form, no (-1, 0) record is written.
    return slot != -1 && set->GetRandomItemInfo(slot, out);
}

void DataItemSetList::GetRandomItemInfoWithoutRepetition(int count, int key,
                                                         std::vector<RewardItemInfo>& out) const {
    const std::shared_ptr<DataItemSet> set = GetData(key);
    // Sets of other modes, like missing keys, leave out unchanged.
    if (set && set->drawMode == DataItemSet::ONE) {
        set->GetRandomItemInfoWithoutRepetition(count, out);
    }
}

bool DataItemSetList::Check() {
    for (const auto& entry : List) {
        // Keys 101 to 105, both included, skip the rules below, but their rows still count in the
        // checksum tested by the base class.
        if (entry.Key() < kFirstExempt || entry.Key() > kLastExempt) {
            validate(entry.Key(), *entry.Value());
        }
    }
    return DataListBase::Check();
}

void DataItemSetList::validate(int key, const DataItemSet& set) const {
    const int slotCount = set.ItemSet.Size();
    const int rateCount = set.ItemSetRate.Size();
    if (slotCount > kMaxColumns) {
        AssertData(format("WRONG ITEM SET COLUMN!! KEY[%d]", key));
    }
    if (rateCount > kMaxColumns) {
        AssertData(format("WRONG ITEM SET RATE COLUMN!! KEY[%d]", key));
    }
    // Equal counts let the later loops run over the rates alone and still reach every slot.
    if (slotCount != rateCount) {
        AssertData(format("WRONG ITEM SET / RATE COLUMN!! KEY[%d]", key));
    }
    switch (set.drawMode) {
    case DataItemSet::ONE:
    case DataItemSet::ALL:
        // The counts are equal by now, so no rates also means no slots, and there is nothing to
        // sum or check.
        if (rateCount == 0) {
            return;
        }
        // One slot is chosen by running total, so the rates must fill the whole scale: 4000 + 3500
        // + 2500 passes, while 4000 + 3500 is rejected.
        if (std::accumulate(set.ItemSetRate.begin(), set.ItemSetRate.end(), 0) != kRateSum) {
            AssertData(format("WRONG ITEM SET XML KEY[%d]!! WRONG SLOT RATE SUM", key));
        }
        validateItemSlots(key, set);
        return;
    // Each slot has its own chance in these modes, so their rates need no fixed sum.
    case DataItemSet::SLOT_ONE:
    case DataItemSet::SLOT_ALL:
        validateItemSlots(key, set);
        return;
    case DataItemSet::SLOT_SET:
        validateSetSlots(key, set);
        return;
    default:
        AssertData(format("WRONG ITEM SET XML KEY[%d]!! WRONG TYPE[%d]", key, set.drawMode));
    }
}

void DataItemSetList::validateItemSlots(int key, const DataItemSet& set) const {
    for (int slot = 0; slot < set.ItemSetRate.Size(); ++slot) {
        const auto found = set.slots.find(slot);
        // AssertData does not return, which is why found can be dereferenced after this test.
        if (set.ItemSetRate[slot] <= 0 || found == set.slots.end() || found->second.empty()) {
            AssertData(format("WRONG ITEM SET XML KEY[%d]!! NOT EXIST SLOT OR RATE", key));
        }
        for (const DataItemSet::InfoDataItemSet& entry : found->second) {
            // Without an item table the first entry checked counts as missing, so SetItemList has
            // to come before Check.
            if (!m_Items || !m_Items->getData(entry.itemIndex)) {
                AssertData(format("WRONG ITEM SET XML KEY[%d]!! NOT EXIST ITEM[%d]", key, entry.itemIndex));
            }
        }
    }
}

void DataItemSetList::validateSetSlots(int key, const DataItemSet& set) const {
    for (int slot = 0; slot < set.ItemSetRate.Size(); ++slot) {
        const auto found = set.slots.find(slot);
        if (set.ItemSetRate[slot] <= 0 || found == set.slots.end() || found->second.empty()) {
            AssertData(format("WRONG ITEM SET XML KEY[%d]!! NOTHING SLOT OR RATE", key));
        }
        for (const DataItemSet::InfoDataItemSet& entry : found->second) {
            const std::shared_ptr<DataItemSet> target = GetData(entry.itemIndex);
            if (!target) {
                AssertData(
                    format("WRONG ITEM SET XML KEY[%d]!! NOT EXIST ITEM SET[%d]", key, entry.itemIndex));
            }
            // The range relies on the enum order and leaves out SLOT_SET, so a validated set of
            // sets can only name sets that draw items directly.
            if (target->drawMode < DataItemSet::ONE || target->drawMode > DataItemSet::SLOT_ALL) {
                AssertData(
                    format("WRONG ITEM SET XML KEY[%d]!! WRONG ITEM SET TYPE[%d]", key, entry.itemIndex));
            }
        }
    }
}
