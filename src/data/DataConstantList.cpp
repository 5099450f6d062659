#include "data/DataConstantList.h"

CORE_IMPLEMENT_CLASS(DataConstantList, "DataConstantList", &Core::RefCount::ms_Rtti, nullptr)

void DataConstantList::Setup() {
    for (auto& entry : List) {
        entry.Value()->setChecksum(m_ChecksumStream);
    }
}
