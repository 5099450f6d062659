/*
 * Draws a small map with a mark for each registered unit that has a mark template and a frame for
 * the visible area. The constructor finds the templates, initByCurrentTilemap sizes the background
 * and clears old marks, setCommonData gives the view and map sizes, and registerAllUnits clones
 * the marks. update then scales map positions down to the minimap and also tells units whether
 * they are near enough to be heard. The tilemap step has to come before registration, because it
 * empties the unit table.
 */
#include "stage/InGameMinimap.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "engine/base/Rect.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Widget.h"
#include "stage/CTilemapInfo.h"
#include "stage/CUnitBase.h"
#include "stage/EnemyKit.h"
#include "stage/InGameObjectInfo.h"
#include "stage/StageAssert.h"
#include "ui/CsbPlayer.h"

namespace {

// The minimap is this tall; its width follows the map's aspect.
constexpr float kMinimapHeight = 100.0f;
// The background and the frame are this much larger than what they frame.
constexpr float kBorder = 4.0f;
// Units this far outside the screen still play their sounds.
constexpr float kSoundMargin = 100.0f;
// Marks wait here, off the minimap, until their unit is first drawn.
const engine::Vec2 kParkedMark(0.0f, 10000.0f);
// No unit stands here, so the first update always draws the mark.
const engine::Vec2 kNeverDrawn(-1.0e9f, -1.0e9f);

CGameStatus* gameStatus() {
    return CEnv::getInstance()->getGameStatus();
}

// A unit without a record counts as NONE, which markTemplateOf sends to its default branch.
enObjectType objectTypeOf(const CUnitBase& unit) {
    return unit.getObjectInfo() != nullptr ? unit.getObjectInfo()->type : OBJECT_TYPE_NONE;
}

engine::Vec2 positionOfNode(engine::Node* node, const CUnitBase& unit) {
    return node != nullptr ? node->getPosition() : unit.getPosition();
}

} // namespace

InGameMinimap::InGameMinimap(engine::Node* root) : _root(root) {
    setupCsb();
}

InGameMinimap::~InGameMinimap() = default;

void InGameMinimap::setupCsb() {
    STAGE_ASSERT(_root != nullptr);
    if (_root == nullptr) {
        return;
    }
    _templateHolder = _root->getChildByName("node_dummy");
    STAGE_ASSERT(_templateHolder != nullptr);
    if (_templateHolder != nullptr) {
        // The templates stay hidden in their holder; what the player sees are clones added to the
        // background.
        _templateHolder->setVisible(false);
        _screenRectTemplate = _templateHolder->getChildByName<engine::ui::Widget>("screen_rect");
        _markPlayerTemplate = _templateHolder->getChildByName<engine::ui::Widget>("mark_player");
        _markEnemyTemplate = _templateHolder->getChildByName<engine::ui::Widget>("mark_enemy");
        _markItemTemplate = _templateHolder->getChildByName<engine::ui::Widget>("mark_item");
        _markDestinationTemplate = _templateHolder->getChildByName<engine::ui::Widget>("mark_destination");
        _markDepartureTemplate = _templateHolder->getChildByName<engine::ui::Widget>("mark_departure");
    }
    _background = _root->getChildByName<engine::ui::Widget>("bg");
    STAGE_ASSERT(_background != nullptr && _screenRectTemplate != nullptr && _markPlayerTemplate != nullptr);
    STAGE_ASSERT(_markEnemyTemplate != nullptr && _markItemTemplate != nullptr);
    STAGE_ASSERT(_markDestinationTemplate != nullptr && _markDepartureTemplate != nullptr);
}

void InGameMinimap::initByCurrentTilemap() {
    // Removing the background's children below also removes the marks and the screen frame, so the
    // records and the pointer that refer to them are dropped first.
    _units.clear();
    _screenRect = nullptr;
    // Clearing the remembered size makes the next update size the new frame.
    _lastScreenRectSize = engine::Size();
    if (_background == nullptr) {
        return;
    }
    _background->removeAllChildren();
    CTilemapInfo* tilemap = CEnv::getInstance()->getTilemapInfo();
    const std::shared_ptr<TmxInfo> tmx = tilemap != nullptr ? tilemap->tmxInfo() : nullptr;
    STAGE_ASSERT(tmx != nullptr && tmx->pixelSize.height > 0.0f);
    if (tmx == nullptr || tmx->pixelSize.height <= 0.0f) {
        return;
    }
    const engine::Size& map = tmx->pixelSize;
    // A map of 3200 by 1600 gives a minimap of 200 by 100 and a background of 204 by 104.
    _minimapSize = engine::Size(kMinimapHeight * map.width / map.height, kMinimapHeight);
    _background->setContentSize(engine::Size(_minimapSize.width + kBorder, _minimapSize.height + kBorder));
    if (_screenRectTemplate != nullptr) {
        _screenRect = _screenRectTemplate->clone();
        _background->addChild(_screenRect, 9);
    }
}

void InGameMinimap::setCommonData(engine::Node* tileMapHolder, const engine::Vec2& screenCentre,
                                  const engine::Size& mapSize) {
    _tileMapHolder = tileMapHolder;
    // The centre lies half a screen from the origin, so (640, 360) means a view of 1280 by 720.
    _viewSize = engine::Size(screenCentre.x * 2.0f, screenCentre.y * 2.0f);
    _mapSize = mapSize;
}

void InGameMinimap::registerAllUnits(std::shared_ptr<CUnitBase> player,
                                     const std::multimap<enObjectType, std::shared_ptr<CUnitBase>>& units) {
    // The id is stored before the first update, because mapPositionOf uses it to recognise the
    // player.
    _playerUnitId = player != nullptr ? player->getId() : -1;
    registerUnit(player);
    for (const auto& [type, unit] : units) {
        registerUnit(unit);
    }
    // Places the marks at once. It does nothing while the map size is still 0, so setCommonData
    // has to come first.
    update(false);
}

engine::ui::Widget* InGameMinimap::markTemplateOf(enObjectType type) const {
    switch (type) {
    case OBJECT_TYPE_PLAYER:
        return _markPlayerTemplate;
    case OBJECT_TYPE_START_POINT:
        return _markDepartureTemplate;
    case OBJECT_TYPE_CLEAR_POINT:
        return _markDestinationTemplate;
    case OBJECT_TYPE_ITEM:
        return _markItemTemplate;
    // Portals, jump points and buttons share the enemies' mark.
    case OBJECT_TYPE_FIXED_PORTAL:
    case OBJECT_TYPE_JUMP_POINT:
    case OBJECT_TYPE_MOVING_ENEMY:
    case OBJECT_TYPE_FIXED_ENEMY:
    case OBJECT_TYPE_WEAPON_ENEMY:
    case OBJECT_TYPE_BUTTON:
    case OBJECT_TYPE_LASER_ENEMY:
        return _markEnemyTemplate;
    case OBJECT_TYPE_NEUTRAL_OBJECT:
        return nullptr;
    default:
        // A new object type has to be listed above, or it ends up at this assertion.
        STAGE_ASSERT(false);
        return nullptr;
    }
}

void InGameMinimap::registerUnit(std::shared_ptr<CUnitBase> unit) {
    // Units are known by id, so a player that is also in the unit map gets one mark.
    if (unit == nullptr || _units.count(unit->getId()) != 0) {
        return;
    }
    auto record = std::make_shared<MinimapUnitObject>();
    record->unit = unit;
    record->lastPosition = kNeverDrawn;
    engine::ui::Widget* model = markTemplateOf(objectTypeOf(*unit));
    if (model != nullptr && _background != nullptr) {
        record->mark = model->clone();
        _background->addChild(record->mark, unit->getLocalZOrder());
        record->mark->setPosition(kParkedMark);
    }
    // A unit without a mark is stored as well; update skips it, and its sound setting is not
    // touched there. The record shares ownership of the unit until the table is emptied.
    _units.emplace(unit->getId(), std::move(record));
}

engine::Vec2 InGameMinimap::mapPositionOf(const CUnitBase& unit) const {
    if (unit.getId() == _playerUnitId) {
        // The player moves its kit's "fake_root", not the kit.
        CsbPlayer* kit = unit.getCsb();
        engine::Node* layout = kit != nullptr ? kit->getNode() : nullptr;
        return positionOfNode(layout != nullptr ? layout->getChildByName("fake_root") : nullptr, unit);
    }
    // A weapon enemy moves the fake root of its kit, so the mark has to follow that node.
    if (objectTypeOf(unit) == OBJECT_TYPE_WEAPON_ENEMY && unit.getEnemyKit() != nullptr) {
        return positionOfNode(unit.getEnemyKit()->getFakeRoot(), unit);
    }
    return unit.getPosition();
}

void InGameMinimap::update(bool) {
    if (_mapSize.width <= 0.0f || _mapSize.height <= 0.0f) {
        return;
    }
    // Minimap units per map unit: 200 / 3200 = 0.0625.
    const float sx = _minimapSize.width / _mapSize.width;
    const float sy = _minimapSize.height / _mapSize.height;
    const float zoom = gameStatus()->_zoomScale;
    // The map is scrolled by moving its holder the opposite way, so a holder at (-400, -100) means
    // the view starts at (400, 100).
    const engine::Vec2 origin = _tileMapHolder != nullptr ? -_tileMapHolder->getPosition() : engine::Vec2();

    if (_screenRect != nullptr) {
        // With a view of 1280 by 720, a scale of 0.0625 and zoom 1, the frame is 84 by 49, border
        // included.
        const engine::Size frame(_viewSize.width * sx * zoom + kBorder,
                                 _viewSize.height * sy * zoom + kBorder);
        if (!(frame == _lastScreenRectSize)) {
            _lastScreenRectSize = frame;
            _screenRect->setContentSize(frame);
        }
        _screenRect->setPosition(engine::Vec2(sx * origin.x, sy * origin.y) + _screenRectOffset);
    }

    // For a view of 1280 by 720 starting at (400, 100), this covers x from 300 to 1780 and y from
    // 0 to 920.
    const engine::Rect soundArea(origin.x - kSoundMargin, origin.y - kSoundMargin,
                                 _viewSize.width + 2.0f * kSoundMargin,
                                 _viewSize.height + 2.0f * kSoundMargin);
    for (auto& [id, record] : _units) {
        if (record->mark == nullptr) {
            continue;
        }
        // A hidden unit keeps the sound setting it had when it was last visible.
        if (!record->unit->isVisible()) {
            record->mark->setVisible(false);
            continue;
        }
        record->mark->setVisible(true);
        const engine::Vec2 p = mapPositionOf(*record->unit);
        // Set on each update, even for a unit that stands still, because the view may have moved.
        // The mark depends on the unit's position alone and is moved when that changes.
        record->unit->setSfxPlayable(soundArea.containsPoint(p));
        if (!(p == record->lastPosition)) {
            record->lastPosition = p;
            record->mark->setPosition(_markOffset + engine::Vec2(sx * p.x, sy * p.y));
        }
    }
}

// Affects drawing alone: update does not look at this, so sound settings stay current while the
// minimap is hidden.
void InGameMinimap::setVisible(bool visible) {
    if (_root != nullptr) {
        _root->setVisible(visible);
    }
}
