#pragma once

#include "engine/base/Rect.h"
#include "idle_battle/screens/CItemGridPane.h"

#include <string>

struct SettingDb;

// The item grid on the right half of the inventory screen. The hub, the double-tap menu, the drag of
// a slot and the item-info panel all talk to it through the operations below; like every item grid it
// shows nothing and answers with fixed results, and a press on it changes nothing.
class CInventoryScene : public CItemGridPane {
public:
    static CInventoryScene* create();

    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;

    int getCurrentSelectedItem() override;
    enUIPos getUIPos() override;
    int getSelectedCharacterType() override;
    enInvenSceneType getSceneType() override;

    void setTouchRect(const engine::Rect& rect);
    void openBag(int bag);
    void updateItemUI(int first, int second, int item, int flag);
    void itemsAreDecomposed(bool flag);
    void updateSelectedItemInfo();
    void decomposeItem();
    void procBagMenu(int bag);
    void findNextPickUpCoordinate();
    void inventoryIsFull();
    void findNextItemDbPos();
    void pickUpItem();
    void pickUpOthers();

protected:
    CInventoryScene();

private:
    SettingDb* _settingDb = nullptr;
};
