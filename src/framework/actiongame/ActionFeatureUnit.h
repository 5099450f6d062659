#pragma once

#include "framework/actiongame/BaseGameFeatureUnit.h"

// The feature unit of the action game: the base game feature as it stands.
class ActionFeatureUnit : public BaseGameFeature::BaseGameFeatureUnit {
    CORE_DECLARE_CLASS_NO_CREATE(ActionFeatureUnit)
public:
    static std::shared_ptr<ActionFeatureUnit> Create();
    static ActionFeatureUnit* Instance() { return ms_pSingleton; }

    ActionFeatureUnit();
    ~ActionFeatureUnit() override;

private:
    static ActionFeatureUnit* ms_pSingleton;
};
