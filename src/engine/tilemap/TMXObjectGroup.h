#pragma once

#include "engine/base/Value.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {

// TMXObjectGroup is one object layer of a tile map: its name, its properties and its objects in the order
// of the file. Each object is a ValueMap with "name", "type", "x", "y", "width", "height", "rotation",
// "visible", "id" (and "gid" for tile objects), its own properties merged in, and "points" (polygon) or
// "polylinePoints" (polyline) as lists of {"x", "y"} offsets from the object. Positions have y pointing up
// from the map's bottom edge (map height - y - height); point offsets keep the file's downward y, so a
// point lies at (object x + px, object y - py).
class TMXObjectGroup {
public:
    const std::string& getGroupName() const { return groupName_; }
    void setGroupName(const std::string& name) { groupName_ = name; }

    // The first object of that name, or an empty map.
    ValueMap getObject(const std::string& objectName) const;
    const ValueVector& getObjects() const { return objects_; }
    ValueVector& getObjects() { return objects_; }

    Value getProperty(const std::string& propertyName) const;
    const ValueMap& getProperties() const { return properties_; }
    ValueMap& getProperties() { return properties_; }

    const Vec2& getPositionOffset() const { return positionOffset_; }
    void setPositionOffset(const Vec2& offset) { positionOffset_ = offset; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

private:
    std::string groupName_;
    ValueMap properties_;
    ValueVector objects_;
    Vec2 positionOffset_;
    bool visible_ = true;
};

} // namespace engine
