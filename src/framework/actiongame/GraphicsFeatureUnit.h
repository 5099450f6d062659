#pragma once

#include "framework/actiongame/FeatureUnit.h"

namespace GraphicsFeature {

// The feature unit of the display; the engine configures the display, so there is nothing to do here.
class GraphicsFeatureUnit : public ActionGame::FeatureUnit {
    CORE_DECLARE_CLASS_NO_CREATE(GraphicsFeatureUnit)
public:
    static std::shared_ptr<GraphicsFeatureUnit> Create();
    static GraphicsFeatureUnit* Instance() { return ms_pSingleton; }

    GraphicsFeatureUnit();
    ~GraphicsFeatureUnit() override;

    virtual void OnConfigureDisplay() {}

private:
    static GraphicsFeatureUnit* ms_pSingleton;
};

} // namespace GraphicsFeature
