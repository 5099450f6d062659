/*
 * Reads and writes the one configuration file that does not depend on a player id, with LangType
 * as its registered property. A load that finds no file turns into a save, so the file is there
 * for the next start.
 */
#include "app/k8UserConfigShared.h"

#include "app/ConfigXml.h"
#include "engine/files/FileUtils.h"
#include "framework/core/Log.h"

PROPERTY_IMPLEMENT_TABLE(k8UserConfigShared)
CORE_IMPLEMENT_CLASS(k8UserConfigShared, "k8UserConfigShared", &Core::RefCount::ms_Rtti,
                     &k8UserConfigShared::m_Property)

namespace {

std::string sharedConfigPath() {
    return engine::FileUtils::getInstance()->getWritablePath() + "user_config_shared.xml";
}

} // namespace

void k8UserConfigShared::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::Int, "LangType", PROPERTY_OFFSET(k8UserConfigShared, LangType), "",
                            -1);
}

std::map<int, std::string> k8UserConfigShared::GetPropertyOrderList() {
    return ConfigXml::OrderList(ms_PropertyOrderList);
}

// LangType is not reset first: when the file is missing, its current value is what gets saved.
// Call Clear beforehand to start from -1. A failed read is only logged.
void k8UserConfigShared::LoadUserConfig() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = sharedConfigPath();
    if (!files->isFileExist(path)) {
        SaveUserConfig();
        return;
    }
    if (!ConfigXml::ReadObjectFromText(this, files->getStringFromFile(path))) {
        g_error("k8UserConfigShared::LoadUserConfig() : file open failed\n");
    }
}

void k8UserConfigShared::SaveUserConfig() {
    if (!ConfigXml::WriteObjectToFile(this, sharedConfigPath())) {
        g_error("k8UserConfigShared::SaveUserConfig() : file open failed\n");
    }
}
