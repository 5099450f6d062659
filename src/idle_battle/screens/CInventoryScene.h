#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/screens/CItemInfoSync.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <memory>
#include <string>

class CDoubleTapChecker;
class CItemDragStatus;
class GameDetails;
struct CommonDb;
struct SettingDb;

// How the double-tap menu sorts a pane's items.
enum enItemArrangeType : int {
    ITEM_ARRANGE_BY_RANK = 0,
    ITEM_ARRANGE_BY_SCORE = 1,
};

// The item grid on the right half of the inventory screen. The hub, the double-tap menu, the drag of
// a slot and the item-info panel all talk to it through the operations below; the grid itself is not
// built, so it shows nothing, holds no selection and answers each of them with a fixed result: every
// slot holds item 1 and every insertion succeeds.
class CInventoryScene : public CBasePopupScene, public CItemInfoSync, public CModalessPopupSupport {
public:
    static CInventoryScene* create();

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void procMenu(const std::string& name) override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;

    void replaceCurrentSelectedItem(int item) override;
    int getCurrentSelectedItem() override;
    enUIPos getUIPos() override;
    int getSelectedBodyPart() override;
    int getSelectedCharacterType() override;
    bool isEmptySlotSelected() override;
    bool isAnySlotSelected() override;
    enInvenSceneType getSceneType() override;
    void open() override;
    void close() override;
    bool isOpened() override;

    void setTouchRect(const engine::Rect& rect);
    void setLabels();
    void setInitialPosition();
    void arrangeAllLabels();
    void deselectCurrentItem();
    void openBag(int bag);
    void updateItemUI(int first, int second, int item, int flag);
    void updateGold(bool force, bool animate);
    void updateCash(bool force, bool animate);
    void updateShinyFragment(bool force, bool animate);
    void updateDarkSoulStone(bool force, bool animate);
    void arrangeItems(enItemArrangeType type);
    void itemsAreDecomposed(bool flag);
    void updateSelectedItemInfo();
    void decomposeItem();
    void procBagMenu(int bag);
    void findNextPickUpCoordinate();
    void inventoryIsFull();
    void findNextItemDbPos();
    void pickUpItem();
    void pickUpOthers();
    int getItemIndex(int first, int second);
    void setItemIndex(int first, int second, int item, bool flag);
    bool insertItem(int item, bool flag);
    void removeSelectedItem();

protected:
    CInventoryScene();

private:
    GameDetails* _gameDetails = nullptr;
    CItemDragStatus* _dragStatus = nullptr;
    engine::Rect _touchRect;
    engine::Vec2 _leftPos{0.0f, 0.0f};
    engine::Vec2 _rightPos{0.0f, 0.0f};
    int _selectedSlot[2] = {-1, -1};
    std::shared_ptr<CDoubleTapChecker> _doubleTapChecker;
    CommonDb* _commonDb = nullptr;
    SettingDb* _settingDb = nullptr;
};
