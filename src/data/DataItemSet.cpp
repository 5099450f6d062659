/*
 * Turns the text columns of a reward set into slots and draws items and amounts from them. Install
 * has to run first, since it sets drawMode and fills the slots that the item draws read. The rates
 * are used in two ways: GetRandomItemSet picks one slot by running total, while GetPassedSlots
 * rolls separately for each slot. The draws leave the set itself unchanged and do not look at
 * drawMode; the caller picks the method that fits it.
 */
#include "data/DataItemSet.h"

#include "data/RandomHelper.h"

#include <algorithm>
#include <numeric>
#include <random>

PROPERTY_IMPLEMENT_TABLE(DataItemSet)
CORE_IMPLEMENT_CLASS(DataItemSet, "DataItemSet", &Core::RefCount::ms_Rtti, &DataItemSet::m_Property)

void DataItemSet::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::String, "GetItemNumber",
                            PROPERTY_OFFSET(DataItemSet, GetItemNumber), "", -1);
    m_Property.RegisterPropArray<Util::String>(Util::Variant::String, "ItemSet",
                                               PROPERTY_OFFSET(DataItemSet, ItemSet), "");
    m_Property.RegisterPropArray<int>(Util::Variant::Int, "ItemSetRate",
                                      PROPERTY_OFFSET(DataItemSet, ItemSetRate), "");
}

namespace {

constexpr int kRateScale = 10000;

// Both ends can come up. The standard distribution requires low <= high, so callers must rule out
// empty slots and reversed ranges first.
int uniform(int low, int high) {
    std::uniform_int_distribution<int> distribution(low, high);
    return distribution(RandomHelper::getEngine());
}

// "1001[2:5]" splits into "1001" and "2:5", giving item 1001 with 2 to 5 pieces. "1001[3]" gives
// exactly 3, and a plain "1001" keeps the default amount of 1.
DataItemSet::InfoDataItemSet parseEntry(const Util::String& token) {
    DataItemSet::InfoDataItemSet entry;
    const Util::Array<Util::String> parts = token.Tokenize("[]");
    entry.itemIndex = parts.IsEmpty() ? 0 : parts[0].AsInt();
    if (parts.Size() > 1) {
        const Util::Array<Util::String> range = parts[1].Tokenize(":");
        entry.minAmount = range.IsEmpty() ? 0 : range[0].AsInt();
        // A range without its maximum gives its minimum.
        entry.maxAmount = range.Size() > 1 ? range[1].AsInt() : entry.minAmount;
    }
    return entry;
}

} // namespace

void DataItemSet::Install() {
    GetItemNumber.ToUpper();
    // The order must follow the DrawMode values from ONE = 0 to SLOT_SET = 4, because the position
    // in this array becomes the mode. An unknown name leaves NONE.
    static const char* const names[] = {"ONE", "ALL", "SLOT_ONE", "SLOT_ALL", "SLOT_SET"};
    drawMode = NONE;
    for (int mode = ONE; mode <= SLOT_SET; ++mode) {
        if (GetItemNumber == names[mode]) {
            drawMode = mode;
        }
    }
    slots.clear();
    for (int b = 0; b < ItemSet.Size(); ++b) {
        // The slot is created even when its text holds no entry, so the keys run from 0 without
        // gaps and match the positions in ItemSetRate.
        Slot& slot = slots[b];
        for (const Util::String& token : ItemSet[b].Tokenize(",")) {
            slot.push_back(parseEntry(token));
        }
    }
}

void DataItemSet::setChecksum(std::ostringstream& stream) {
    // Install has already put the mode name in upper case when the list calls this, so the case
    // used in the data does not affect the hash.
    stream << GetItemNumber.AsCharPtr();
    for (const Util::String& text : ItemSet) {
        stream << ' ' << text.AsCharPtr();
    }
    for (int rate : ItemSetRate) {
        stream << ' ' << rate;
    }
}

int DataItemSet::drawAmount(const InfoDataItemSet& entry) {
    // A reversed range gives its minimum rather than an undefined draw.
    if (entry.maxAmount <= entry.minAmount) {
        return entry.minAmount;
    }
    return uniform(entry.minAmount, entry.maxAmount);
}

int DataItemSet::GetRandomItemSet() const {
    if (ItemSetRate.IsEmpty()) {
        return -1;
    }
    // With rates 2000 and 3000, a draw of 1500 gives slot 0. A draw of 4200 passes 2000 but not
    // the running total 5000, so it gives slot 1; 7000 is beyond both and gives -1. Rates that add
    // up to 10000 cover the largest draw.
    const int r = uniform(0, kRateScale);
    int sum = 0;
    for (int slot = 0; slot < ItemSetRate.Size(); ++slot) {
        sum += ItemSetRate[slot];
        if (sum >= r) {
            return slot;
        }
    }
    return -1;
}

bool DataItemSet::GetRandomItemInfo(int slot, RewardItemInfo& out) const {
    const auto found = slots.find(slot);
    if (found == slots.end() || found->second.empty()) {
        return false;
    }
    const Slot& entries = found->second;
    const InfoDataItemSet& entry = entries[uniform(0, static_cast<int>(entries.size()) - 1)];
    out.itemIndex = entry.itemIndex;
    out.amount = drawAmount(entry);
    return true;
}

bool DataItemSet::GetRandomItemInfo(std::vector<RewardItemInfo>& out) const {
    RewardItemInfo drawn;
    const int slot = GetRandomItemSet();
    // There may be more rates than slots, so the drawn number is also compared with the slot
    // count.
    const bool ok = slot != -1 && slot < static_cast<int>(slots.size()) && GetRandomItemInfo(slot, drawn);
    out.push_back(ok ? drawn : RewardItemInfo{-1, 0});
    return ok;
}

bool DataItemSet::GetRandomItemInfoList(std::vector<RewardItemInfo>& out) const {
    const int slot = GetRandomItemSet();
    // Slot keys start at 0, so a failed draw of -1 finds nothing here.
    const auto found = slots.find(slot);
    if (slot == -1 || found == slots.end()) {
        return false;
    }
    for (const InfoDataItemSet& entry : found->second) {
        out.push_back({entry.itemIndex, drawAmount(entry)});
    }
    return true;
}

void DataItemSet::GetRandomItemInfoWithoutRepetition(int count, std::vector<RewardItemInfo>& out) const {
    const int slot = GetRandomItemSet();
    const auto found = slots.find(slot);
    // The size test keeps positions[i] in range below. It also makes the request all or nothing:
    // asking for 3 from a slot of 2 appends nothing.
    if (slot == -1 || found == slots.end() || count < 0 || static_cast<int>(found->second.size()) < count) {
        return;
    }
    const Slot& entries = found->second;
    // Positions are shuffled instead of entries, as the slot is const. If 0, 1, 2, 3 becomes 2, 0,
    // 3, 1, a count of 2 takes entries 2 and 0. Two entries naming the same item can still both be
    // taken.
    std::vector<int> positions(entries.size());
    std::iota(positions.begin(), positions.end(), 0);
    // The order comes from a generator of its own, seeded from the system's random device; the amounts
    // still come from the shared engine.
    std::random_device device("/dev/urandom");
    std::mt19937 shuffler(device());
    std::shuffle(positions.begin(), positions.end(), shuffler);
    for (int i = 0; i < count; ++i) {
        const InfoDataItemSet& entry = entries[positions[i]];
        out.push_back({entry.itemIndex, drawAmount(entry)});
    }
}

std::vector<int> DataItemSet::GetPassedSlots() const {
    std::vector<int> passed;
    for (const auto& [slot, entries] : slots) {
        // A slot without a rate of its own never passes.
        const int rate = slot < ItemSetRate.Size() ? ItemSetRate[slot] : 0;
        // The draw can be 0, so without the first test a rate of 0 could pass. A rate of 2500
        // passes on draws from 0 to 2500.
        if (rate >= 1 && rate >= uniform(0, kRateScale)) {
            passed.push_back(slot);
        }
    }
    return passed;
}

bool DataItemSet::GetRandomItemInfoListMultiSlotItemOnce(std::vector<RewardItemInfo>& out) const {
    for (int slot : GetPassedSlots()) {
        RewardItemInfo drawn;
        if (GetRandomItemInfo(slot, drawn)) {
            out.push_back(drawn);
        }
    }
    // The result is true even when no slot passed and nothing was appended.
    return true;
}

bool DataItemSet::GetRandomItemInfoListMultiSlotItemAll(std::vector<RewardItemInfo>& out) const {
    // Gives one entry per passing slot, the same as SLOT_ONE.
    return GetRandomItemInfoListMultiSlotItemOnce(out);
}
