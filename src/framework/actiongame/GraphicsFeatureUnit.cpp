/*
 * Registers the unit as "GraphicsFeatureUnit", without its namespace, and keeps Instance() on the
 * newest object; the destructor clears that pointer only while it still names the object being
 * destroyed.
 */
#include "framework/actiongame/GraphicsFeatureUnit.h"

namespace GraphicsFeature {

CORE_IMPLEMENT_RTTI(GraphicsFeatureUnit, "GraphicsFeatureUnit", &ActionGame::FeatureUnit::ms_Rtti, nullptr)

GraphicsFeatureUnit* GraphicsFeatureUnit::ms_pSingleton = nullptr;

std::shared_ptr<GraphicsFeatureUnit> GraphicsFeatureUnit::Create() {
    return std::make_shared<GraphicsFeatureUnit>();
}

GraphicsFeatureUnit::GraphicsFeatureUnit() {
    ms_pSingleton = this;
}

GraphicsFeatureUnit::~GraphicsFeatureUnit() {
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

} // namespace GraphicsFeature
