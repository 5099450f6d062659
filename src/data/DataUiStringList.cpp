#include "data/DataUiStringList.h"

CORE_IMPLEMENT_CLASS(DataUiStringList, "DataUiStringList", &Core::RefCount::ms_Rtti, nullptr)

void DataUiStringList::Install() {
    for (auto& entry : List) {
        entry.Value()->setChecksum(m_ChecksumStream);
    }
}
