/*
 * Keeps the tutorial rows twice: List as read from the file and m_StepsByKey grouped by tutorial,
 * both sharing the same row objects. The getters look only at the groups, so they find nothing
 * until Setup has run.
 */
#pragma once

#include "data/DataListBase.h"
#include "data/DataTutorialFlow.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Array.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// The tutorial flow table: the steps of every tutorial, grouped by key in file order.
class DataTutorialFlowList : public Core::RefCount, public DataListBase {
    CORE_DECLARE_CLASS(DataTutorialFlowList)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    void Setup();
    bool Check() override;

    bool IsTutorialExist(int key) const;
    const std::vector<int>& GetSameTutorials(int key) const;
    std::string GetTitle(int key) const;
    int GetLastStep(int key) const;
    int GetFinalRewardItemSetIndex(int key) const;

    std::map<int, std::vector<std::shared_ptr<DataTutorialFlow>>> m_StepsByKey;
    Util::Array<std::shared_ptr<DataTutorialFlow>> List;

private:
    // Null for an unknown key; the pointer must not be kept across a Setup, which clears the
    // groups.
    const std::vector<std::shared_ptr<DataTutorialFlow>>* steps(int key) const;
};
