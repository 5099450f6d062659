#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

#include <cstddef>

class CsbPlayer;
class InGameObjectInfo;

// What units read from their pictures and records while they build themselves: the collision box
// that every object layout carries, its side when it must be square, and the points of the record.
namespace UnitPicture {

// The bounding box of the picture's node "collision_rect"; an empty box, with an assertion line, when
// the picture or the node is missing.
engine::Rect collisionBox(CsbPlayer* picture);
// The box of a named node of the picture, the same way.
engine::Rect nodeBox(CsbPlayer* picture, const char* name);
// The box's width, with an assertion line when its height differs by 0.001 or more.
float squareSide(const engine::Rect& box);

// The record's point at index, or the origin with an assertion line when it has no such point.
engine::Vec2 point(const InGameObjectInfo& record, std::size_t index);
bool hasPoint(const InGameObjectInfo& record, std::size_t index);
// The rotation that turns a right-facing picture at the record's first point toward its second.
float pathRotation(const InGameObjectInfo& record);

} // namespace UnitPicture
