/*
 * Reads boxes and path points for units, substituting an empty box or the origin for missing data,
 * since STAGE_ASSERT only logs and execution continues.
 */
#include "stage/UnitPicture.h"

#include "app/UsefulFunction.h"
#include "engine/scene/Node.h"
#include "stage/InGameObjectInfo.h"
#include "stage/StageAssert.h"
#include "ui/CsbPlayer.h"

#include <cmath>

namespace UnitPicture {

engine::Rect nodeBox(CsbPlayer* picture, const char* name) {
    engine::Node* root = picture != nullptr ? picture->getNode() : nullptr;
    engine::Node* node = root != nullptr ? root->getChildByName(name) : nullptr;
    STAGE_ASSERT(node != nullptr);
    return node != nullptr ? node->getBoundingBox() : engine::Rect();
}

engine::Rect collisionBox(CsbPlayer* picture) {
    return nodeBox(picture, "collision_rect");
}

// The width is returned even when the box is not square.
float squareSide(const engine::Rect& box) {
    STAGE_ASSERT(std::fabs(box.size.width - box.size.height) < 0.001f);
    return box.size.width;
}

bool hasPoint(const InGameObjectInfo& record, std::size_t index) {
    return index < record.points.size();
}

engine::Vec2 point(const InGameObjectInfo& record, std::size_t index) {
    STAGE_ASSERT(hasPoint(record, index));
    return hasPoint(record, index) ? record.points[index] : engine::Vec2();
}

// A record with fewer than two points still yields a rotation, with the origin standing in for
// each missing point.
float pathRotation(const InGameObjectInfo& record) {
    return __UsefulFunction::getRotationFromTwoPoints(point(record, 0), point(record, 1));
}

} // namespace UnitPicture
