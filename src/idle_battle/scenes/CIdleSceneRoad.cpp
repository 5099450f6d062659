/*
 * Keeps the scene factories by name in one map that lives for the whole run.
 */
#include "idle_battle/scenes/CIdleSceneRoad.h"

#include "app/CConfigManager.h"
#include "app/CEnv.h"

#include <map>

namespace {

// The map is built on first use, because screens file their factories from static initializers,
// which may run before this file's own statics.
std::map<std::string, CBaseScene::SceneFactory>& factories() {
    static std::map<std::string, CBaseScene::SceneFactory> map;
    return map;
}

} // namespace

void CIdleSceneRoad::setFactory(const std::string& name, CBaseScene::SceneFactory factory) {
    if (factory) {
        factories()[name] = std::move(factory);
    } else {
        factories().erase(name);
    }
}

CBaseScene::SceneFactory CIdleSceneRoad::getFactory(const std::string& name) {
    auto found = factories().find(name);
    return found == factories().end() ? CBaseScene::SceneFactory() : found->second;
}

bool CIdleSceneRoad::isVersionAccepted() {
    CConfigManager* config = CEnv::getInstance()->getConfigManager();
    return config != nullptr && config->getVersionType() == VERSION_TYPE_PELVANE;
}
