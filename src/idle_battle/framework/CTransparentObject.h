#pragma once

#include "engine/base/Color3B.h"
#include "engine/base/Color4B.h"
#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <memory>

class ImageResource;

// An invisible element of an idle-battle screen: it makes no node and carries one value that a
// screen reads by name - a rectangle, a vector (also read as a size), an RGB or an RGBA colour, as
// the record's subType says. The value is written in the record's detail text as named groups such
// as "(x, 10)(y, 20)". The owning scene deletes it.
class CTransparentObject {
public:
    enum enValueType { VALUE_RECT = 0, VALUE_VECTOR = 1, VALUE_COLOR3 = 2, VALUE_COLOR4 = 3 };

    CTransparentObject();
    ~CTransparentObject();
    CTransparentObject(const CTransparentObject&) = delete;
    CTransparentObject& operator=(const CTransparentObject&) = delete;

    // Keeps a copy of the record and reads its detail text.
    void init(const ImageResource* record);
    // Reads every "(name, value)" group of the detail text into the value of the record's kind; a
    // malformed group stops the game.
    void parseDetailInfo();

    // Each getter stops the game when the record is of another kind, and then answers the default.
    engine::Rect getRect();
    engine::Vec2 getVec2();
    float getVec2X();
    float getVec2Y();
    engine::Size getSize();
    engine::Color3B getColor3B();
    engine::Color4B getColor4B();

private:
    bool isKind(int kind, const char* getter) const;
    bool storePart(const std::string& part, const std::string& value);

    std::unique_ptr<ImageResource> _record;
    engine::Rect _rect;
    engine::Vec2 _vector{0.0f, 0.0f};
    engine::Size _size;
    engine::Color3B _color3;
    engine::Color4B _color4{0, 0, 0, 0};
};
