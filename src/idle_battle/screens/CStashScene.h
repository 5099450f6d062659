#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/screens/CInventoryScene.h"
#include "idle_battle/screens/CItemInfoSync.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <memory>
#include <string>

class CDoubleTapChecker;
class CItemDragStatus;
class GameDetails;
struct CommonDb;

// The item grid on the left half of the inventory screen. Like the inventory it builds no grid and
// answers with fixed results (every slot holds item 1, every insertion succeeds, the free slot is
// (-1, -1)); what it does do: a pressed slot menu becomes the target of the item being dragged, and
// it passes two refresh requests on to the item-info panel and the hub.
class CStashScene : public CBasePopupScene, public CItemInfoSync, public CModalessPopupSupport {
public:
    static CStashScene* create();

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
    void openStash();
    void updateItemUI(int first, int second, int item);
    void updateGold(bool force, bool animate);
    void updateCash(bool force, bool animate);
    void updateShinyFragment(bool force, bool animate);
    void updateDarkSoulStone(bool force, bool animate);
    void arrangeItems(enItemArrangeType type);
    void itemsAreDecomposed(bool flag);
    void updateSelectedItemInfo();
    int getItemIndex(int first, int second);
    void setItemIndex(int first, int second, int item, bool flag);
    bool insertItem(int item, bool flag);
    void removeSelectedItem();
    engine::Vec2 getEmptySlotCoordinate();

protected:
    CStashScene();

private:
    GameDetails* _gameDetails = nullptr;
    CItemDragStatus* _dragStatus = nullptr;
    engine::Rect _touchRect;
    engine::Vec2 _leftPos{0.0f, 0.0f};
    engine::Vec2 _rightPos{0.0f, 0.0f};
    int _selectedSlot[2] = {-1, -1};
    std::shared_ptr<CDoubleTapChecker> _doubleTapChecker;
    CommonDb* _commonDb = nullptr;
};
