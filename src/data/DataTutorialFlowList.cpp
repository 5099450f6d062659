/*
 * Groups the flat list of tutorial steps by key and answers questions about a tutorial from its
 * group. Setup builds the groups and must run before Check and the getters. The getters share the
 * lookup steps(), and its null for an unknown key becomes each getter's own default. A step's
 * number is its position in the group.
 */
#include "data/DataTutorialFlowList.h"

#include <cstdio>

PROPERTY_IMPLEMENT_TABLE(DataTutorialFlowList)
CORE_IMPLEMENT_CLASS(DataTutorialFlowList, "DataTutorialFlowList", &Core::RefCount::ms_Rtti,
                     &DataTutorialFlowList::m_Property)

void DataTutorialFlowList::DefineProperties() {
    m_Property.RegisterPropArrayObject<DataTutorialFlow>(Util::Variant::Object, "List",
                                                         PROPERTY_OFFSET(DataTutorialFlowList, List), "");
}

void DataTutorialFlowList::Setup() {
    // A repeated Setup would otherwise append the same rows to the old groups and inflate the step
    // counts.
    m_StepsByKey.clear();
    for (const std::shared_ptr<DataTutorialFlow>& row : List) {
        if (!row->Setup()) {
            char text[260];
            std::snprintf(text, sizeof text, "DataTutorialFlow : invalid Func(%d) key(%d)", row->Func,
                          row->Key);
            AssertData(std::string(text));
        }
        m_StepsByKey[row->Key].push_back(row);
        row->setChecksum(m_ChecksumStream);
    }
}

bool DataTutorialFlowList::Check() {
    for (const auto& [key, rows] : m_StepsByKey) {
        bool named = false;
        for (const std::shared_ptr<DataTutorialFlow>& row : rows) {
            if (row->FinalRewardItemSetIndex == -1) {
                continue;
            }
            // At most one row of a tutorial may hold a value other than -1; a second is an error
            // even if it repeats the same number.
            if (named) {
                char text[260];
                std::snprintf(text, sizeof text, "WRONG FINAL REWARD ITEM SET!! || KEY[%d]", key);
                AssertData(std::string(text));
            }
            named = true;
        }
    }
    return DataListBase::Check();
}

const std::vector<std::shared_ptr<DataTutorialFlow>>* DataTutorialFlowList::steps(int key) const {
    const auto found = m_StepsByKey.find(key);
    return found == m_StepsByKey.end() ? nullptr : &found->second;
}

bool DataTutorialFlowList::IsTutorialExist(int key) const {
    const auto* rows = steps(key);
    return rows != nullptr && !rows->empty();
}

const std::vector<int>& DataTutorialFlowList::GetSameTutorials(int key) const {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<int> none;
    const auto* rows = steps(key);
    // Only the first step's list counts; lists on later steps are not read here.
    return rows == nullptr || rows->empty() ? none : rows->front()->SameTutorialKeys;
}

std::string DataTutorialFlowList::GetTitle(int key) const {
    if (const auto* rows = steps(key)) {
        // The first non-empty title in row order wins, so the title may stand on any step.
        for (const std::shared_ptr<DataTutorialFlow>& row : *rows) {
            if (!row->Title.IsEmpty()) {
                return row->Title.AsStdString();
            }
        }
    }
    return {};
}

int DataTutorialFlowList::GetLastStep(int key) const {
    const auto* rows = steps(key);
    // Three rows give 2, the index of the last one; an unknown key gives -1.
    return rows == nullptr ? -1 : static_cast<int>(rows->size()) - 1;
}

int DataTutorialFlowList::GetFinalRewardItemSetIndex(int key) const {
    if (const auto* rows = steps(key)) {
        for (const std::shared_ptr<DataTutorialFlow>& row : *rows) {
            if (row->FinalRewardItemSetIndex > 0) {
                return row->FinalRewardItemSetIndex;
            }
        }
    }
    return -1;
}
