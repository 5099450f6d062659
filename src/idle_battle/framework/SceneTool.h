#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <map>
#include <string>

namespace engine {
class Label;
class LayerColor;
class Node;
class Scale9Sprite;
class Scene;
class Sprite;
namespace ui {
class Layout;
class ScrollView;
} // namespace ui
} // namespace engine

class CCustomListView;
class ImageResource;

// Grid cells by (row, column) are keyed as Vec2(row, column); ordered by row, then column.
struct GridKeyLess {
    bool operator()(const engine::Vec2& a, const engine::Vec2& b) const {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }
};
using GridPositions = std::map<engine::Vec2, engine::Vec2, GridKeyLess>;

// The nodes that layout records describe, grid layouts and the numbered scene transitions of the
// idle-battle screens. Nothing here keeps state; every node returned is autoreleased until it gets a
// parent. A malformed description stops the game and answers null.
namespace __SceneTool {

// Each sets, in this order, position, anchor, scale, visibility and rotation.
engine::Sprite* createSprite(const std::string& name, const engine::Vec2& position,
                             const engine::Vec2& anchor, bool visible, const engine::Vec2& scale,
                             float rotation);
engine::Sprite* createSpriteWithSpriteFrameName(const std::string& name, const engine::Vec2& position,
                                                const engine::Vec2& anchor, bool visible,
                                                const engine::Vec2& scale, float rotation);
engine::Scale9Sprite* createScale9Sprite(const std::string& name, const engine::Vec2& position,
                                         const engine::Vec2& anchor, bool visible, const engine::Vec2& scale,
                                         float rotation);
engine::Scale9Sprite* createScale9SpriteWithSpriteFrameName(const std::string& name,
                                                            const engine::Vec2& position,
                                                            const engine::Vec2& anchor, bool visible,
                                                            const engine::Vec2& scale, float rotation);

// direction: "vertical", "horizontal" or "both".
engine::ui::ScrollView* createScrollView(const engine::Size& containerSize, const engine::Size& viewSize,
                                         const std::string& direction);
// direction: "vertical" or "horizontal".
CCustomListView* createListView(const engine::Vec2& position, const engine::Size& size,
                                const std::string& direction, float itemsMargin);
engine::ui::Layout* createLayout(engine::Sprite* sprite, const engine::Size& size);
// Full-screen colour from the record's detail text: "(r, g, b) opacity:percent".
engine::LayerColor* createLayerColor(const ImageResource* record);
engine::Label* createLabel(const ImageResource* record, const std::string& text);

engine::Sprite* cloneSprite(engine::Sprite* sprite);
// Position, anchor, x and y scale, visibility, rotation and local z-order.
void cloneSpriteProperties(engine::Node* from, engine::Node* to);

// count is (rows, columns); rows go downwards, columns to the right; existing keys stay.
void calculateSpritePositionsFromCenter(const engine::Vec2& center, const engine::Vec2& count,
                                        const engine::Size& cellSize, const engine::Vec2& anchor,
                                        const engine::Size& spacing, GridPositions& out);
void calculateSpritePositionsFromBasePos(const engine::Vec2& base, const engine::Vec2& count,
                                         const engine::Size& cellSize, const engine::Vec2& anchor,
                                         const engine::Size& spacing, GridPositions& out);

// The transition of that number (0-40) to scene lasting seconds; null for any other number.
engine::Scene* createTransition(int number, float seconds, engine::Scene* scene);

} // namespace __SceneTool
