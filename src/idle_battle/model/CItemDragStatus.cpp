/*
 * Follows one item drag between two menu slots and exchanges their items when it ends. After init
 * has supplied the exchange, setToItem records a slot, and setFromItem then records the other and
 * decides between a swap and a plain reset. The drag's end position must be set before
 * setFromItem, which tests it against the slot recorded earlier. Both outcomes clear the drag, so
 * the next one starts empty.
 */
#include "idle_battle/model/CItemDragStatus.h"

#include "app/CEnv.h"
#include "app/CGameStatus.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "idle_battle/model/GameDetails.h"
#include "idle_battle/model/ItemSlotExchange.h"

#include <utility>
#include <vector>

namespace {

// The first two numbers of a slot name; a missing one is 0.
std::pair<int, int> slotNumbers(const std::string& name) {
    std::vector<int> numbers;
    __UsefulFunction::extractNumbersFromString(name, numbers);
    return {!numbers.empty() ? numbers[0] : 0, numbers.size() > 1 ? numbers[1] : 0};
}

bool isItemGrid(int type) {
    return type == INVEN_SCENE_INVENTORY || type == INVEN_SCENE_STASH;
}

} // namespace

void CItemDragStatus::init(ItemSlotExchange* exchange) {
    // Stored ahead of the early return, so the exchange is known even when there are no game
    // details.
    _exchange = exchange;
    CGameStatus* status = CEnv::getInstance()->getGameStatus();
    GameDetails* gameDetails = status != nullptr ? status->_gameDetails.get() : nullptr;
    _gameDetails = gameDetails;
    if (gameDetails == nullptr) {
        return;
    }
    _hub = gameDetails->hubScene;
    _inventory = gameDetails->inventoryScene;
    _stash = gameDetails->stashScene;
    _characterDetail = gameDetails->characterDetailScene;
    _relicInventory = gameDetails->relicInventoryScene;
    _itemInfo = gameDetails->itemInfoScene;
}

void CItemDragStatus::forget(const ItemSlotExchange* exchange) {
    // Only the exchange in use may clear the pointers. A late call for an earlier one, after init
    // has installed another, changes nothing.
    if (exchange == nullptr || exchange != _exchange) {
        return;
    }
    _exchange = nullptr;
    _hub = nullptr;
    _inventory = nullptr;
    _stash = nullptr;
    _characterDetail = nullptr;
    _relicInventory = nullptr;
    _itemInfo = nullptr;
    reset();
}

// Clears the drag alone; the exchange and scene pointers stay, so another drag needs no new init.
void CItemDragStatus::reset() {
    _fromSceneType = INVEN_SCENE_INVENTORY;
    _toSceneType = INVEN_SCENE_INVENTORY;
    _fromMenu = nullptr;
    _toMenu = nullptr;
    _fromMenuName.clear();
    _toMenuName.clear();
    _dragEndPos = engine::Vec2();
}

void CItemDragStatus::setToItem(enInvenSceneType type, CAlmightyMenu* menu, const std::string& name) {
    // Must come before _toMenu is overwritten: the marker is shown just for the first menu after a
    // reset, not for each change of slot.
    if (_toMenu == nullptr && menu != nullptr && _exchange != nullptr) {
        _exchange->showStartSlotMarker(menu);
    }
    if (menu == _toMenu) {
        return;
    }
    _toMenu = menu;
    _toSceneType = type;
    _toMenuName = name;
}

void CItemDragStatus::setFromItem(enInvenSceneType type, CAlmightyMenu* menu, const std::string& name) {
    if (menu != _fromMenu) {
        _fromMenu = menu;
        _fromSceneType = type;
        _fromMenuName = name;
    }
    // Without two different slots there is nothing to exchange.
    if (_toMenu == nullptr || menu == nullptr || menu == _toMenu) {
        reset();
        return;
    }
    if (_exchange != nullptr && _exchange->menuContains(_toMenu, _dragEndPos)) {
        swapItems();
    } else {
        reset();
    }
}

void CItemDragStatus::swapItems() {
    // Read before any reset, which clears both names.
    auto [a, b] = slotNumbers(_fromMenuName);
    auto [c, d] = slotNumbers(_toMenuName);
    const auto from = static_cast<enInvenSceneType>(_fromSceneType);
    const auto to = static_cast<enInvenSceneType>(_toSceneType);
    if (from == INVEN_SCENE_ENHANCEMENT) {
        reset();
        GameStop::Stop("an item was dragged out of the enhancement pane");
        return;
    }
    if (_exchange != nullptr) {
        // Inventory and stash slots can be exchanged in any combination, within one grid or across
        // both. Pairs that match neither branch leave the items as they are.
        if (isItemGrid(from) && isItemGrid(to)) {
            exchange(from, a, b, to, c, d);
        } else if (from == INVEN_SCENE_CHARACTER_DETAIL && to == INVEN_SCENE_CHARACTER_DETAIL &&
                   _exchange->getSelectedCharacterType() == CHARACTER_TYPE_COMMON) {
            // Here the first number alone picks the slot; the second is passed as 0.
            exchange(from, a, 0, to, c, 0);
        }
    }
    reset();
}

void CItemDragStatus::exchange(enInvenSceneType from, int a, int b, enInvenSceneType to, int c, int d) {
    // Both indices are read before either slot is written, or the second read could return the
    // item just moved. With 7 in the first slot and 3 in the second, they end as 3 and 7.
    const int moving = _exchange->getItemIndex(from, a, b);
    const int replaced = _exchange->getItemIndex(to, c, d);
    _exchange->setItemIndex(to, c, d, moving, false);
    _exchange->setItemIndex(from, a, b, replaced, true);
}
