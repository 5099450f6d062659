#pragma once

#include "engine/scene/Node.h"
#include "engine/tilemap/TMXLayer.h"
#include "engine/tilemap/TMXMapInfo.h"

#include <memory>
#include <string>

namespace engine {

// TMXTiledMap is a tile map as a node: one TMXLayer child for each tile layer, in the file's order and
// named after it, with the object groups and properties of the map at hand. Its content size is the map's
// size in pixels and its origin the map's bottom-left corner.
class TMXTiledMap : public Node {
public:
    // Null (and one logged error naming the file and line) when the map cannot be read.
    static TMXTiledMap* create(const std::string& tmxFile);

    TMXLayer* getLayer(const std::string& layerName) const;
    const TMXObjectGroup* getObjectGroup(const std::string& groupName) const;
    const std::vector<TMXObjectGroup>& getObjectGroups() const { return _info->getObjectGroups(); }
    const Size& getMapSize() const { return _info->getMapSize(); }
    const Size& getTileSize() const { return _info->getTileSize(); }
    const ValueMap& getProperties() const { return _info->getProperties(); }
    Value getProperty(const std::string& propertyName) const;
    // Properties of a tile by GID (flip bits ignored); empty when it has none.
    ValueMap getPropertiesForGID(uint32_t gid) const;
    const TMXMapInfo& getMapInfo() const { return *_info; }

private:
    TMXTiledMap() = default;
    bool initWithTMXFile(const std::string& tmxFile);

    std::unique_ptr<TMXMapInfo> _info;
};

} // namespace engine
