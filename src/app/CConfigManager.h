#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"

#include <string>

// The product version the build is configured for; none until the configuration file selects one.
enum enVersionType {
    VERSION_TYPE_NONE = -1,
    VERSION_TYPE_PELVANE = 0,
};

// Reads "xml/configuration.xml": the selected product version, the image resolution and the view
// rectangle. A file that does not parse, or a version that is not this product's, stops the game.
class CConfigManager {
public:
    CConfigManager() = default;
    ~CConfigManager() = default;

    bool init();
    void loadXml();

    // None selected stops the game.
    enVersionType getVersionType() const;
    std::string getVersionName() const;
    void setVersionType(const std::string& name);
    void setVersionType(enVersionType type) { m_VersionType = type; }
    enVersionType getVersionTypeFromString(const std::string& name) const;
    std::string getVersionNameFromType(enVersionType type) const;

    void setDesignedResolution(int width, int height);
    const engine::Size& getImageResolution() const { return m_ImageResolution; }
    // "<width>x<height>".
    std::string getImageResolutionAsString() const;
    void setOpenglViewRect(int width, int height);
    const engine::Rect& getOpenglViewRect() const { return m_OpenglViewRect; }

    void setAllDataManagerWillBeReloaded(bool reload) { m_AllDataManagerWillBeReloaded = reload; }
    bool getAllDataManagerWillBeReloaded() const { return m_AllDataManagerWillBeReloaded; }

private:
    enVersionType m_VersionType = VERSION_TYPE_NONE;
    engine::Size m_ImageResolution;
    engine::Rect m_OpenglViewRect;
    bool m_AllDataManagerWillBeReloaded = false;
};
