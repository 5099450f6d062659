/*
 * Loads the configuration XML and keeps the chosen version, image resolution and view rectangle as
 * fields. init runs loadXml, which finds the selected entry of each list through selectedChild and
 * passes its attributes to the setters. A list without a matching entry leaves its field as it
 * was. Version names and types are converted through the one-entry name table, and a failed
 * conversion goes to GameStop.
 */
#include "app/CConfigManager.h"

#include "app/GameStop.h"
#include "engine/files/FileUtils.h"

#include <pugixml.hpp>

#include <array>
#include <cstdio>

namespace {

// The products this build knows, by version type.
const std::array<std::string, 1> kVersionNames = {"pelvane"};

const char* const kConfigurationFile = "xml/configuration.xml";

// The child of `list` whose "code" equals the list's selected code attribute, or an empty node.
pugi::xml_node selectedChild(pugi::xml_node list, const char* selectedAttribute, const char* childName) {
    // pugixml reads a missing attribute as an empty string and a missing list as one with no
    // children, so neither needs a check here. The first child with the matching code wins.
    const std::string selected = list.attribute(selectedAttribute).as_string();
    for (pugi::xml_node child : list.children(childName)) {
        if (selected == child.attribute("code").as_string()) {
            return child;
        }
    }
    return pugi::xml_node();
}

} // namespace

bool CConfigManager::init() {
    // The result is true even when loading fails, since that failure is reported through GameStop.
    loadXml();
    return true;
}

void CConfigManager::loadXml() {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(kConfigurationFile);
    const std::string text = path.empty() ? std::string() : files->getStringFromFile(path);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
    // The empty text is tested beside the parse result so that the message can tell a missing file
    // from a malformed one.
    if (text.empty() || !parsed) {
        GameStop::Stop(std::string("CConfigManager: cannot read ") + kConfigurationFile + ": " +
                       (text.empty() ? "missing or empty" : parsed.description()));
        return;
    }
    const pugi::xml_node root = document.child("configuration");

    const pugi::xml_node version = selectedChild(root.child("versions"), "selected_version_code", "version");
    if (version) {
        setVersionType(std::string(version.attribute("name").as_string()));
    }
    const pugi::xml_node resolution =
        selectedChild(root.child("resolutions"), "selected_image_resolution_code", "resolution");
    // A missing width or height attribute reads as 0 and is stored as such.
    if (resolution) {
        setDesignedResolution(resolution.attribute("width").as_int(),
                              resolution.attribute("height").as_int());
    }
    const pugi::xml_node view = selectedChild(root.child("openglview"), "selected_opengl_view_code", "view");
    if (view) {
        setOpenglViewRect(view.attribute("width").as_int(), view.attribute("height").as_int());
    }
}

enVersionType CConfigManager::getVersionType() const {
    if (m_VersionType == VERSION_TYPE_NONE) {
        GameStop::Stop("CConfigManager: no product version is selected");
    }
    return m_VersionType;
}

std::string CConfigManager::getVersionName() const {
    // The type serves as an index into the name table below, and VERSION_TYPE_NONE, being -1,
    // would become a huge size_t.
    if (m_VersionType == VERSION_TYPE_NONE) {
        GameStop::Stop("CConfigManager: no product version is selected");
        return std::string();
    }
    return kVersionNames[static_cast<size_t>(m_VersionType)];
}

void CConfigManager::setVersionType(const std::string& name) {
    if (name != kVersionNames[0]) {
        GameStop::Stop("CConfigManager: unknown product version \"" + name + "\"");
        return;
    }
    m_VersionType = VERSION_TYPE_PELVANE;
}

enVersionType CConfigManager::getVersionTypeFromString(const std::string& name) const {
    // Converts like setVersionType but leaves the selected version alone.
    if (name != kVersionNames[0]) {
        GameStop::Stop("CConfigManager: unknown product version \"" + name + "\"");
        return VERSION_TYPE_NONE;
    }
    return VERSION_TYPE_PELVANE;
}

std::string CConfigManager::getVersionNameFromType(enVersionType type) const {
    if (type != VERSION_TYPE_PELVANE) {
        GameStop::Stop("CConfigManager: unknown product version type " + std::to_string(type));
        return std::string();
    }
    return kVersionNames[0];
}

void CConfigManager::setDesignedResolution(int width, int height) {
    m_ImageResolution = engine::Size(static_cast<float>(width), static_cast<float>(height));
}

std::string CConfigManager::getImageResolutionAsString() const {
    // Two ints of at most 11 characters, the "x" and the terminator take 24 bytes. A resolution of
    // 1280 by 720 gives "1280x720", the casts dropping the float form.
    char text[32];
    std::snprintf(text, sizeof text, "%dx%d", static_cast<int>(m_ImageResolution.width),
                  static_cast<int>(m_ImageResolution.height));
    return text;
}

void CConfigManager::setOpenglViewRect(int width, int height) {
    m_OpenglViewRect = engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}
