/*
 * Builds a node from a TMX file, with one TMXLayer child per tile layer. The parsed map stays in
 * _info and answers the property and group queries, which therefore need a successful
 * initWithTMXFile first.
 */
#include "engine/tilemap/TMXTiledMap.h"

namespace engine {

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) {
    auto* map = new TMXTiledMap();
    if (!map->initWithTMXFile(tmxFile)) {
        // Not yet autoreleased, so it is deleted by hand.
        delete map;
        return nullptr;
    }
    map->autorelease();
    return map;
}

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile) {
    if (!Node::init()) {
        return false;
    }
    _info = TMXMapInfo::create(tmxFile);
    if (!_info) {
        return false;
    }
    setContentSize(_info->getMapPixelSize());
    int z = 0;
    for (const TMXLayerInfo& layerInfo : _info->getLayers()) {
        TMXLayer* layer = TMXLayer::create(*_info, layerInfo);
        if (!layer) {
            return false;
        }
        // z rises by one per layer, keeping the file's order.
        addChild(layer, z++, layerInfo.name);
    }
    return true;
}

TMXLayer* TMXTiledMap::getLayer(const std::string& layerName) const {
    for (Node* child : getChildren()) {
        // Children of other types may be added to the map; the cast skips them.
        auto* layer = dynamic_cast<TMXLayer*>(child);
        if (layer && layer->getLayerName() == layerName) {
            return layer;
        }
    }
    return nullptr;
}

const TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& groupName) const {
    return _info->getObjectGroup(groupName);
}

Value TMXTiledMap::getProperty(const std::string& propertyName) const {
    const auto it = _info->getProperties().find(propertyName);
    return it == _info->getProperties().end() ? Value() : it->second;
}

ValueMap TMXTiledMap::getPropertiesForGID(uint32_t gid) const {
    // Tile properties are stored under plain numbers, so a flipped tile finds its entry only once
    // the flip bits are masked off.
    const auto it = _info->getTileProperties().find(gid & kTMXFlippedMask);
    return it == _info->getTileProperties().end() ? ValueMap() : it->second;
}

} // namespace engine
