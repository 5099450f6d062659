#pragma once

#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/Array.h"
#include "framework/util/String.h"

#include <map>
#include <string>
#include <vector>

// The developer options shipped with the game in "base/data_config.xml": test accounts, tutorial
// tests, two checksum switches and the switch that shows the tutorial's touch areas.
class k8DataConfig : public Core::RefCount {
    CORE_DECLARE_CLASS(k8DataConfig)
    PROPERTY_DECLARE_TABLE()
public:
    k8DataConfig() = default;
    ~k8DataConfig() override = default;

    // Derives the two test accounts and the tutorial test list from the string arrays read.
    void Setup();
    // The properties in the order they are defined: order number to name.
    static std::map<int, std::string> GetPropertyOrderList();

    const std::string& GetTestAccount0() const { return m_TestAccount0; }
    const std::string& GetTestAccount1() const { return m_TestAccount1; }
    const std::vector<int>& GetTutorialTestList() const { return m_TutorialTestList; }

    bool CreateNewChecksum = false;
    bool SkipToCheckChecksum = false;

private:
    std::string m_TestAccount0;
    std::string m_TestAccount1;
    std::vector<int> m_TutorialTestList;

public:
    int ShowTutorialTouchArea = 0;
    Util::Array<Util::String> TutorialTest;
    Util::Array<Util::String> TestAccount;
};
