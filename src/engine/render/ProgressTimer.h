#pragma once

#include "engine/base/RefPtr.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

#include <vector>

namespace engine {

// ProgressTimer shows part of a sprite's picture by a percentage: as a bar that grows from the midpoint
// along the axes of the change rate, or as a radial sweep around the midpoint, clockwise from twelve
// o'clock (anticlockwise when reversed). 0 shows nothing, 100 the whole picture.
class ProgressTimer : public Node {
public:
    enum class Type { RADIAL = 0, BAR = 1 };

    static ProgressTimer* create(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return _sprite.get(); }
    void setType(Type type);
    Type getType() const { return _type; }
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    void setReverseDirection(bool reverse);
    bool isReverseDirection() const { return _reverse; }
    // In the picture's unit square, y up: where the bar starts or the sweep turns.
    void setMidpoint(const Vec2& midpoint);
    const Vec2& getMidpoint() const { return _midpoint; }
    // For bars: 1 on an axis grows along it, 0 keeps it whole.
    void setBarChangeRate(const Vec2& rate);
    const Vec2& getBarChangeRate() const { return _barChangeRate; }

    void draw(Renderer& renderer, const Mat4& transform, uint32_t flags) override;

protected:
    ProgressTimer() = default;
    void updateColor() override;

private:
    void rebuild();
    // A vertex at a point of the unit square, textured from the sprite's quad.
    V2F_C4B_T2F vertexAt(const Vec2& unit) const;
    void buildBar();
    void buildRadial();

    RefPtr<Sprite> _sprite;
    Type _type = Type::RADIAL;
    float _percentage = 0;
    bool _reverse = false;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
    std::vector<V2F_C4B_T2F> _triangles;
};

} // namespace engine
