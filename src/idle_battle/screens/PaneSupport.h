#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include <string>

namespace engine {
class Event;
class Label;
class Node;
class Touch;
} // namespace engine

class CAlmightyMenu;
class CBaseScene;
class CItemDragStatus;
class GameDetails;
struct CommonDb;

// What the popups and modeless panes of the idle-battle hub share: opening and closing in place, the
// press look of a button's label, the black label shadows, placing nodes from the corner of the
// panel "bg", and the touch filter of a pane that only listens inside its own area.
namespace PaneSupport {

// The records the hub's panes talk to, taken from the environment; each is null while the environment
// holds none.
struct PaneRecords {
    GameDetails* gameDetails = nullptr;
    CItemDragStatus* dragStatus = nullptr;
    CommonDb* commonDb = nullptr;
};
PaneRecords paneRecords();

// When the pane is not shown yet: touch listener on, back key on, shown, menus react again.
void standardOpen(CBaseScene& pane);
// When the pane is shown: touch listener off, back key off, hidden, menus stop reacting.
void standardClose(CBaseScene& pane);

// The offset of the shadow that a button's label wears while it is not pressed, and how far a
// pressed label sinks (the same distance, so that it seems to sit on its shadow).
inline const engine::Size kPressShadowOffset{2.0f, -2.0f};
inline const engine::Vec2 kPressShift{2.0f, -2.0f};
// The finer shadow of the card and currency labels.
inline const engine::Size kFineShadowOffset{1.0f, -1.0f};

// An opaque black shadow at offset; a null label is left alone.
void setBlackShadow(engine::Label* label, const engine::Size& offset);
// The label of the pressed menu's name loses its shadow and sinks by kPressShift.
void showPressedLook(CBaseScene& pane, const std::string& name);
// The label gets its black kPressShadowOffset shadow back and rises again.
void showReleasedLook(CBaseScene& pane, const std::string& name);

// The bottom-left corner of the pane's nine-patch "bg" in the pane's coordinates; (0, 0) when the
// pane has no "bg".
engine::Vec2 backgroundCorner(const CBaseScene& pane);
// Moves a node or a menu from its layout position by that corner, so that positions in the layout
// read from the panel's corner wherever the panel sits.
void shiftByBackground(const CBaseScene& pane, engine::Node* node);
void shiftByBackground(const CBaseScene& pane, CAlmightyMenu* menu);

// The touch filter of a pane that listens only inside area (world coordinates). A beginning touch
// becomes the pane's followed touch when none is followed; only the followed touch, while the pane's
// menus react, inside area, reaches the pane's menus. Answers whether it did, so that the pane can
// tell the item-info panel which pane was touched last. The pane claims every touch that begins.
bool filterTouchBegan(CBaseScene& pane, engine::Touch* touch, engine::Event* event, const engine::Rect& area);
void filterTouchMoved(CBaseScene& pane, engine::Touch* touch, engine::Event* event, const engine::Rect& area);

} // namespace PaneSupport
