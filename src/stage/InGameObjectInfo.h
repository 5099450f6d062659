#pragma once

#include "engine/base/Vec2.h"
#include "stage/StageTypes.h"

#include <memory>
#include <string>
#include <vector>

// One object that the level designer placed on a stage map, as the units read it: its kind, its
// picture's resource type, its path or points in map coordinates (y upward from the map's bottom
// edge), and the optional properties of buttons, triggers, enemies and lasers. Units hold it through a
// shared pointer; a portal rewrites its own points.
class InGameObjectInfo {
public:
    // Copies every field into target; the points and periods are appended to target's lists.
    void copyTo(const std::shared_ptr<InGameObjectInfo>& target) const;

    int isMoving = 0;
    enObjectType type = OBJECT_TYPE_NONE;
    int resType = 0;
    int pointCount = 0;
    float rotation = 0.0f; // degrees, clockwise
    int buttonKey = -1;
    std::string triggerKey;
    float speedWeight = 1.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool noSfx = false;
    std::vector<engine::Vec2> points;
    float actionDelay = 0.0f;         // seconds
    std::vector<float> weaponPeriods; // seconds
};
