/*
 * Registers the developer options as named properties and turns the raw text arrays into the
 * values that the getters return. TestAccount and TutorialTest have to be filled before Setup
 * runs. Setup replaces its earlier results, so it can run again after the arrays change.
 */
#include "app/k8DataConfig.h"

#include "app/ConfigXml.h"
#include "app/UtilManager.h"

#include <set>

PROPERTY_IMPLEMENT_TABLE(k8DataConfig)
CORE_IMPLEMENT_CLASS(k8DataConfig, "k8DataConfig", &Core::RefCount::ms_Rtti, &k8DataConfig::m_Property)

void k8DataConfig::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::Bool, "CreateNewChecksum",
                            PROPERTY_OFFSET(k8DataConfig, CreateNewChecksum), "", -1);
    m_Property.RegisterProp(Util::Variant::Bool, "SkipToCheckChecksum",
                            PROPERTY_OFFSET(k8DataConfig, SkipToCheckChecksum), "", -1);
    m_Property.RegisterPropArray<Util::String>(Util::Variant::String, "TestAccount",
                                               PROPERTY_OFFSET(k8DataConfig, TestAccount), "");
    m_Property.RegisterPropArray<Util::String>(Util::Variant::String, "TutorialTest",
                                               PROPERTY_OFFSET(k8DataConfig, TutorialTest), "");
    m_Property.RegisterProp(Util::Variant::Int, "ShowTutorialTouchArea",
                            PROPERTY_OFFSET(k8DataConfig, ShowTutorialTouchArea), "", -1);
}

std::map<int, std::string> k8DataConfig::GetPropertyOrderList() {
    return ConfigXml::OrderList(ms_PropertyOrderList);
}

namespace {

// An element the file did not provide reads as an empty text.
std::string elementOrEmpty(const Util::Array<Util::String>& array, int index) {
    if (index >= array.Size()) {
        return std::string();
    }
    return std::string(array[index].AsCharPtr());
}

} // namespace

// The TutorialTest texts count by position: the end of a range starting at 0, numbers to add,
// numbers to take out. "3", "7 9" and "2" give the list -1, 0, 1, 3, 7, 9.
void k8DataConfig::Setup() {
    m_TestAccount0 = elementOrEmpty(TestAccount, 0);
    m_TestAccount1 = elementOrEmpty(TestAccount, 1);

    const std::string first = elementOrEmpty(TutorialTest, 0);
    const std::string added = elementOrEmpty(TutorialTest, 1);
    const std::string removed = elementOrEmpty(TutorialTest, 2);
    UtilManager* util = CSingletonBase<UtilManager>::getInstance();

    m_TutorialTestList.clear();
    // Stays -1 when the first text is empty, so the range loop below adds nothing.
    int upTo = -1;
    if (!first.empty()) {
        m_TutorialTestList.push_back(-1);
        upTo = util->ExtractNumberFromString(first);
    }
    // The set sorts the numbers and drops duplicates between the range and the additions.
    std::set<int> wanted;
    for (int index = 0; index <= upTo; ++index) {
        wanted.insert(index);
    }
    std::vector<int> numbers;
    util->ExtractNumbersFromString(added, numbers);
    wanted.insert(numbers.begin(), numbers.end());
    // ExtractNumbersFromString appends, so without this clear the numbers just added would be
    // erased again below.
    numbers.clear();
    util->ExtractNumbersFromString(removed, numbers);
    // Removal comes last and so wins over both sources. The leading -1 is already in the list,
    // outside the set, and cannot be removed here.
    for (int number : numbers) {
        wanted.erase(number);
    }
    m_TutorialTestList.insert(m_TutorialTestList.end(), wanted.begin(), wanted.end());
}
