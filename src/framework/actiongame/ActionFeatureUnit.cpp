/*
 * Building one fills two singleton slots: the base constructor records it for BaseGameFeatureUnit
 * and this one for ActionFeatureUnit, so both Instance() calls return the same object.
 */
#include "framework/actiongame/ActionFeatureUnit.h"

CORE_IMPLEMENT_RTTI(ActionFeatureUnit, "ActionFeatureUnit", &BaseGameFeature::BaseGameFeatureUnit::ms_Rtti,
                    nullptr)

ActionFeatureUnit* ActionFeatureUnit::ms_pSingleton = nullptr;

std::shared_ptr<ActionFeatureUnit> ActionFeatureUnit::Create() {
    return std::make_shared<ActionFeatureUnit>();
}

ActionFeatureUnit::ActionFeatureUnit() {
    ms_pSingleton = this;
}

ActionFeatureUnit::~ActionFeatureUnit() {
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}
