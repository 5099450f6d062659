/*
 * Looks up objects and properties by name in one object group.
 */
#include "engine/tilemap/TMXObjectGroup.h"

namespace engine {

// Returns a copy, so changing it leaves the group as it was; use getObjects to edit.
ValueMap TMXObjectGroup::getObject(const std::string& objectName) const {
    for (const Value& object : objects_) {
        const ValueMap& fields = object.asValueMap();
        const auto name = fields.find("name");
        if (name != fields.end() && name->second.asString() == objectName) {
            return fields;
        }
    }
    return {};
}

Value TMXObjectGroup::getProperty(const std::string& propertyName) const {
    const auto it = properties_.find(propertyName);
    // A missing property gives a default Value.
    return it == properties_.end() ? Value() : it->second;
}

} // namespace engine
