/*
 * Binds the columns of a tutorial step, then turns the raw Func and SameTutorials values into
 * FuncType and SameTutorialKeys. Setup does that conversion and tells by its result whether the
 * function kind was accepted; DataTutorialFlowList calls it for each row before setChecksum, which
 * writes the raw values. Setup needs Key as read, since it filters the list with it.
 */
#include "data/DataTutorialFlow.h"

#include "app/CSingletonBase.h"
#include "app/UtilManager.h"

#include <algorithm>

PROPERTY_IMPLEMENT_TABLE(DataTutorialFlow)
CORE_IMPLEMENT_CLASS(DataTutorialFlow, "DataTutorialFlow", &Core::RefCount::ms_Rtti,
                     &DataTutorialFlow::m_Property)

void DataTutorialFlow::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::Int, "Key", PROPERTY_OFFSET(DataTutorialFlow, Key), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "Title", PROPERTY_OFFSET(DataTutorialFlow, Title), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "Desc", PROPERTY_OFFSET(DataTutorialFlow, Desc), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "PreTutorial", PROPERTY_OFFSET(DataTutorialFlow, PreTutorial),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "StartCond", PROPERTY_OFFSET(DataTutorialFlow, StartCond), "",
                            -1);
    m_Property.RegisterProp(Util::Variant::String, "StartArg", PROPERTY_OFFSET(DataTutorialFlow, StartArg),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::String, "SameTutorials",
                            PROPERTY_OFFSET(DataTutorialFlow, SameTutorials), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "Func", PROPERTY_OFFSET(DataTutorialFlow, Func), "", -1);
    m_Property.RegisterProp(Util::Variant::String, "FuncArg1", PROPERTY_OFFSET(DataTutorialFlow, FuncArg1),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::String, "FuncArg2", PROPERTY_OFFSET(DataTutorialFlow, FuncArg2),
                            "", -1);
    m_Property.RegisterProp(Util::Variant::Bool, "IsStepToSendCompletionPacket",
                            PROPERTY_OFFSET(DataTutorialFlow, IsStepToSendCompletionPacket), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "MaterialItemSetIndex",
                            PROPERTY_OFFSET(DataTutorialFlow, MaterialItemSetIndex), "", -1);
    m_Property.RegisterProp(Util::Variant::Int, "FinalRewardItemSetIndex",
                            PROPERTY_OFFSET(DataTutorialFlow, FinalRewardItemSetIndex), "", -1);
}

bool DataTutorialFlow::Setup() {
    // Tested before the cast, so FuncType is given declared enumerators only. On failure FuncType
    // and SameTutorialKeys keep their former values.
    if (Func != TUTORIAL_FUNC_0 && Func != TUTORIAL_FUNC_1) {
        return false;
    }
    FuncType = static_cast<TutorialFuncType>(Func);
    // Emptied first so that running Setup again does not build on the earlier list.
    SameTutorialKeys.clear();
    CSingletonBase<UtilManager>::getInstance()->ExtractNumbersFromString(SameTutorials.AsStdString(),
                                                                         SameTutorialKeys);
    // A tutorial is not listed as the same as itself: with Key 5 and extracted numbers 4, 5, 6 the
    // list becomes 4, 6. Only the first match is removed.
    const auto own = std::find(SameTutorialKeys.begin(), SameTutorialKeys.end(), Key);
    if (own != SameTutorialKeys.end()) {
        SameTutorialKeys.erase(own);
    }
    return true;
}

void DataTutorialFlow::setChecksum(std::ostringstream& stream) {
    // Title and Desc are left out, so rewording a step does not change the checksum. SameTutorials
    // goes in as its raw text, not as the filtered list, and the flag is written as 1 or 0.
    stream << Key << ' ' << PreTutorial << ' ' << StartCond << ' ' << StartArg.AsCharPtr() << ' '
           << SameTutorials.AsCharPtr() << ' ' << Func << ' ' << FuncArg1.AsCharPtr() << ' '
           << FuncArg2.AsCharPtr() << ' ' << (IsStepToSendCompletionPacket ? 1 : 0) << ' '
           << MaterialItemSetIndex << ' ' << FinalRewardItemSetIndex;
}
