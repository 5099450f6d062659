#pragma once

#include "data/DataBase.h"
#include "framework/core/RefCount.h"
#include "framework/property/PropertyData.h"
#include "framework/util/String.h"

#include <vector>

// The two kinds of step function; the tutorial engine gives them their meaning.
enum TutorialFuncType { TUTORIAL_FUNC_0 = 0, TUTORIAL_FUNC_1 = 1 };

// One step of a scripted tutorial: when the tutorial may start, the function the step carries out
// with its arguments, and the items it hands out.
class DataTutorialFlow : public Core::RefCount, public DataBase {
    CORE_DECLARE_CLASS(DataTutorialFlow)
    PROPERTY_DECLARE_TABLE()
    const Property::PropertyData::OrderList& GetPropertyOrderList() const override {
        return ms_PropertyOrderList;
    }

public:
    void setChecksum(std::ostringstream& stream) override;
    // Reads the function kind and the list of same tutorials; false when the function kind is
    // neither 0 nor 1.
    bool Setup();

    int Key = 0;
    Util::String Title;
    Util::String Desc;
    int PreTutorial = -1;
    int StartCond = -1;
    Util::String StartArg;
    std::vector<int> SameTutorialKeys;
    TutorialFuncType FuncType = TUTORIAL_FUNC_0;
    Util::String FuncArg1;
    Util::String FuncArg2;
    bool IsStepToSendCompletionPacket = false;
    int MaterialItemSetIndex = -1;
    int FinalRewardItemSetIndex = -1;
    int Func = 0;
    Util::String SameTutorials;
};
