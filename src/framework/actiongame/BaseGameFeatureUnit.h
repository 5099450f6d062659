#pragma once

#include "framework/actiongame/FeatureUnit.h"

namespace BaseGameFeature {

// The feature that owns the game world: setting it up from the current level loads the game.
class BaseGameFeatureUnit : public ActionGame::FeatureUnit {
    CORE_DECLARE_CLASS_NO_CREATE(BaseGameFeatureUnit)
public:
    static std::shared_ptr<BaseGameFeatureUnit> Create();
    static BaseGameFeatureUnit* Instance() { return ms_pSingleton; }

    BaseGameFeatureUnit();
    ~BaseGameFeatureUnit() override;

    // An empty world needs nothing here.
    virtual void SetupEmptyWorld() {}
    virtual void SetupWorldFromCurrentLevel();
    // Nothing is held that would need cleaning up.
    virtual void CleanupWorld() {}

private:
    static BaseGameFeatureUnit* ms_pSingleton;
};

} // namespace BaseGameFeature
