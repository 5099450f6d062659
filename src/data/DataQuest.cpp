#include "data/DataQuest.h"

CORE_IMPLEMENT_CLASS(DataQuest, "DataQuest", &Core::RefCount::ms_Rtti, nullptr)

void DataQuest::Install() {
    questCategory = category;
    questCompleteType = completeType;
}

void DataQuest::setChecksum(std::ostringstream& stream) {
    stream << category << ' ' << completeType << ' ' << completeArg << ' ' << completeValue << ' '
           << rewardType << ' ' << rewardAmount << ' ' << score << ' ' << linkedDungeonKey.AsCharPtr();
}
