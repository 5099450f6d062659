#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "stage/StageTypes.h"

#include <map>
#include <memory>

namespace engine {
class Node;
namespace ui {
class Widget;
}
} // namespace engine

class CUnitBase;

// The whole stage drawn small in a corner of the in-game screen: a background in the map's aspect, a
// frame around the part on screen and a mark per unit that follows it. It also decides which units
// may play their sounds: those within the screen and a margin of 100 pixels.
class InGameMinimap {
public:
    // One marked unit and where its mark was last drawn.
    struct MinimapUnitObject {
        engine::ui::Widget* mark = nullptr;
        std::shared_ptr<CUnitBase> unit;
        engine::Vec2 lastPosition;
    };

    explicit InGameMinimap(engine::Node* root);
    virtual ~InGameMinimap();
    InGameMinimap(const InGameMinimap&) = delete;
    InGameMinimap& operator=(const InGameMinimap&) = delete;

    void initByCurrentTilemap();
    void setCommonData(engine::Node* tileMapHolder, const engine::Vec2& screenCentre,
                       const engine::Size& mapSize);
    void registerAllUnits(std::shared_ptr<CUnitBase> player,
                          const std::multimap<enObjectType, std::shared_ptr<CUnitBase>>& units);
    void registerUnit(std::shared_ptr<CUnitBase> unit);
    // The flag has no effect.
    void update(bool force);
    void setVisible(bool visible);

private:
    void setupCsb();
    engine::ui::Widget* markTemplateOf(enObjectType type) const;
    // Where the unit stands on the map, read from the node that moves it.
    engine::Vec2 mapPositionOf(const CUnitBase& unit) const;

    engine::Node* _root = nullptr;
    engine::ui::Widget* _background = nullptr;
    engine::Node* _templateHolder = nullptr;
    engine::ui::Widget* _screenRectTemplate = nullptr;
    engine::ui::Widget* _markPlayerTemplate = nullptr;
    engine::ui::Widget* _markEnemyTemplate = nullptr;
    engine::ui::Widget* _markItemTemplate = nullptr;
    engine::ui::Widget* _markDestinationTemplate = nullptr;
    engine::ui::Widget* _markDepartureTemplate = nullptr;
    engine::ui::Widget* _screenRect = nullptr;
    engine::Size _lastScreenRectSize;
    engine::Size _minimapSize;
    engine::Size _viewSize;
    engine::Size _mapSize;
    engine::Node* _tileMapHolder = nullptr;
    engine::Vec2 _markOffset{2.0f, 2.0f};
    engine::Vec2 _screenRectOffset{0.0f, 0.0f};
    std::map<int, std::shared_ptr<MinimapUnitObject>> _units;
    int _playerUnitId = -1;
};
