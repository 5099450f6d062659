/*
 * Checks that the steps of each quest are consecutive, completes the rows and answers lookups
 * straight from the map the reader filled. Install must follow the read: it gives the rows their
 * key and step and adds them to the checksum stream.
 */
#include "data/DataQuestList.h"

#include <cstdio>

PROPERTY_IMPLEMENT_TABLE(DataQuestList)
CORE_IMPLEMENT_CLASS(DataQuestList, "DataQuestList", &Core::RefCount::ms_Rtti, &DataQuestList::m_Property)

void DataQuestList::DefineProperties() {
    m_Property.RegisterPropMultiMapObject<int, int, DataQuest>(Util::Variant::Int, Util::Variant::Int,
                                                               Util::Variant::Object, "List",
                                                               PROPERTY_OFFSET(DataQuestList, List), "");
}

void DataQuestList::Install() {
    for (auto& quest : List) {
        int k = 0;
        for (auto& entry : quest.Value()) {
            // k is the step expected next: with steps 0, 1, 3 the third entry has k = 2 but key 3,
            // which is reported.
            if (entry.Key() != k) {
                char text[260];
                std::snprintf(text, sizeof text, "DataQuest : invalid step found... key(%d) step(%d)",
                              quest.Key(), entry.Key());
                AssertData(std::string(text));
            }
            DataQuest& row = *entry.Value();
            row.key = quest.Key();
            row.step = k;
            row.Install();
            row.setChecksum(m_ChecksumStream);
            ++k;
        }
    }
}

// Null for an unknown quest or step, so callers must test the result.
std::shared_ptr<DataQuest> DataQuestList::getData(int key, int step) const {
    const int quest = List.FindIndex(key);
    if (quest == -1) {
        return nullptr;
    }
    const auto& steps = List.ValueAtIndex(quest);
    const int index = steps.FindIndex(step);
    return index == -1 ? nullptr : steps.ValueAtIndex(index);
}

int DataQuestList::getCumulativeScore(int key, int step) const {
    const int quest = List.FindIndex(key);
    if (step < 0 || quest == -1) {
        return 0;
    }
    int sum = 0;
    for (const auto& entry : List.ValueAtIndex(quest)) {
        // Stopping here relies on steps coming in ascending order. With scores 10, 20, 30 and step
        // 1 the sum is 30; a step past the last gives the whole quest's 60.
        if (entry.Key() > step) {
            break;
        }
        sum += entry.Value()->score;
    }
    return sum;
}
