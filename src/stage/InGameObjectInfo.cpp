/*
 * Fills an existing record with another's values, field by field.
 */
#include "stage/InGameObjectInfo.h"

void InGameObjectInfo::copyTo(const std::shared_ptr<InGameObjectInfo>& target) const {
    // Inserting a vector's own range into itself is undefined behaviour, so a self-copy ends here.
    if (!target || target.get() == this) {
        return;
    }
    target->isMoving = isMoving;
    target->type = type;
    target->resType = resType;
    target->pointCount = pointCount;
    target->rotation = rotation;
    target->buttonKey = buttonKey;
    target->triggerKey = triggerKey;
    target->speedWeight = speedWeight;
    target->width = width;
    target->height = height;
    target->noSfx = noSfx;
    // A target holding 2 points that receives 3 ends with 5.
    target->points.insert(target->points.end(), points.begin(), points.end());
    target->actionDelay = actionDelay;
    target->weaponPeriods.insert(target->weaponPeriods.end(), weaponPeriods.begin(), weaponPeriods.end());
}
