#include "idle_battle/model/ItemSlotExchange.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "idle_battle/model/CItemDragStatus.h"

ItemSlotExchange::~ItemSlotExchange() {
    // The hub and its panes go with this; a later drag must not reach them through the game status.
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    if (status != nullptr && status->_itemDragStatus != nullptr) {
        status->_itemDragStatus->forget(this);
    }
}
