/*
 * Keeps one player's options in an XML file whose name contains the player id. LoadUserConfig
 * resets the option and then reads the file, or lets SaveUserConfig create it when there is none.
 * Both need SetPlayerId first: with an empty id they leave the disk alone, and an id that fails
 * isSafePlayerId is refused with an error line.
 */
#include "app/k8UserConfigIndividual.h"

#include "app/ConfigXml.h"
#include "engine/files/FileUtils.h"
#include "framework/core/Log.h"

PROPERTY_IMPLEMENT_TABLE(k8UserConfigIndividual)
CORE_IMPLEMENT_CLASS(k8UserConfigIndividual, "k8UserConfigIndividual", &Core::RefCount::ms_Rtti,
                     &k8UserConfigIndividual::m_Property)

namespace {

// The player id becomes part of a file name, so it may not name another folder.
bool isSafePlayerId(const std::string& id) {
    // Both slash forms are refused on every platform. A zero byte is refused too, since a C file
    // call would end the path there.
    return id.find_first_of("/\\") == std::string::npos && id.find('\0') == std::string::npos;
}

} // namespace

void k8UserConfigIndividual::DefineProperties() {
    m_Property.RegisterProp(Util::Variant::Bool, "IsAutoPlay",
                            PROPERTY_OFFSET(k8UserConfigIndividual, IsAutoPlay), "", -1);
}

std::map<int, std::string> k8UserConfigIndividual::GetPropertyOrderList() {
    return ConfigXml::OrderList(ms_PropertyOrderList);
}

// For the id "42" the file name is "user_config_42.xml".
std::string k8UserConfigIndividual::GetConfigFilePath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + "user_config_" + m_PlayerId + ".xml";
}

std::string k8UserConfigIndividual::GetTemplateConfigFilePath() const {
    return engine::FileUtils::getInstance()->getWritablePath() + "user_config_individual.xml";
}

void k8UserConfigIndividual::LoadUserConfig() {
    // Reset before any early return, so a previous player's setting does not survive an empty or
    // refused id or a missing file.
    IsAutoPlay = false;
    if (m_PlayerId.empty()) {
        return;
    }
    if (!isSafePlayerId(m_PlayerId)) {
        g_error("k8UserConfigIndividual::LoadUserConfig() : refused player id with a path separator\n");
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = GetConfigFilePath();
    if (!files->isFileExist(path)) {
        SaveUserConfig();
        return;
    }
    if (!ConfigXml::ReadObjectFromText(this, files->getStringFromFile(path))) {
        g_error("k8UserConfigIndividual::LoadUserConfig() : file open failed\n");
    }
}

// Returns no result: a failed write shows up only as an error line.
void k8UserConfigIndividual::SaveUserConfig() {
    if (m_PlayerId.empty()) {
        return;
    }
    if (!isSafePlayerId(m_PlayerId)) {
        g_error("k8UserConfigIndividual::SaveUserConfig() : refused player id with a path separator\n");
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = GetConfigFilePath();
    // A new player's file starts as a copy of the template; an existing file is never replaced by it.
    const std::string templatePath = GetTemplateConfigFilePath();
    // This has to come before WriteObjectToFile: once the player's file exists, the template is no
    // longer considered.
    if (!files->isFileExist(path) && files->isFileExist(templatePath)) {
        files->writeDataToFile(files->getDataFromFile(templatePath), path);
    }
    if (!ConfigXml::WriteObjectToFile(this, path)) {
        g_error("k8UserConfigIndividual::SaveUserConfig() : file open failed\n");
    }
}
