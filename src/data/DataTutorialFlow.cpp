#include "data/DataTutorialFlow.h"

#include "app/CSingletonBase.h"
#include "app/UtilManager.h"

#include <algorithm>

CORE_IMPLEMENT_CLASS(DataTutorialFlow, "DataTutorialFlow", &Core::RefCount::ms_Rtti, nullptr)

bool DataTutorialFlow::Setup() {
    if (Func != TUTORIAL_FUNC_0 && Func != TUTORIAL_FUNC_1) {
        return false;
    }
    FuncType = static_cast<TutorialFuncType>(Func);
    SameTutorialKeys.clear();
    CSingletonBase<UtilManager>::getInstance()->ExtractNumbersFromString(SameTutorials.AsStdString(),
                                                                         SameTutorialKeys);
    const auto own = std::find(SameTutorialKeys.begin(), SameTutorialKeys.end(), Key);
    if (own != SameTutorialKeys.end()) {
        SameTutorialKeys.erase(own);
    }
    return true;
}

void DataTutorialFlow::setChecksum(std::ostringstream& stream) {
    stream << Key << ' ' << PreTutorial << ' ' << StartCond << ' ' << StartArg.AsCharPtr() << ' '
           << SameTutorials.AsCharPtr() << ' ' << Func << ' ' << FuncArg1.AsCharPtr() << ' '
           << FuncArg2.AsCharPtr() << ' ' << (IsStepToSendCompletionPacket ? 1 : 0) << ' '
           << MaterialItemSetIndex << ' ' << FinalRewardItemSetIndex;
}
