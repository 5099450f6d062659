#pragma once

#include "idle_battle/model/ItemSlotExchange.h"

class CGamePlayScene;

// The hub's side of an item drag: the start-slot marker is the hub's, and the slots are those of
// the inventory, stash and character panes that the game details hold. A pane that is absent holds
// no item (-1) and takes none.
class CHubSlotExchange : public ItemSlotExchange {
public:
    explicit CHubSlotExchange(CGamePlayScene& hub) : _hub(hub) {}

    void showStartSlotMarker(CAlmightyMenu* menu) override;
    bool menuContains(CAlmightyMenu* menu, engine::Vec2 worldPoint) override;
    int getItemIndex(enInvenSceneType pane, int first, int second) override;
    void setItemIndex(enInvenSceneType pane, int first, int second, int itemIndex, bool flag) override;
    int getSelectedCharacterType() override;

private:
    CGamePlayScene& _hub;
};
