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

// How the double-tap menu sorts a pane's items.
enum enItemArrangeType : int {
    ITEM_ARRANGE_BY_RANK = 0,
    ITEM_ARRANGE_BY_SCORE = 1,
};

// What the inventory and the stash have in common: an item grid of one half of the inventory screen
// that is not built. It sets up nothing, claims every touch that begins and does nothing with it,
// holds no selection, and answers the double-tap menu, the drag of a slot and the item-info panel with
// fixed results: every slot holds item 1 and every insertion succeeds. It is shown and hidden from
// outside; its own open and close do nothing.
class CItemGridPane : public CBasePopupScene, public CItemInfoSync, public CModalessPopupSupport {
public:
    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void procMenu(const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;

    void replaceCurrentSelectedItem(int item) override;
    int getSelectedBodyPart() override;
    bool isEmptySlotSelected() override;
    bool isAnySlotSelected() override;
    void open() override;
    void close() override;
    bool isOpened() override;

    void setLabels();
    void setInitialPosition();
    void arrangeAllLabels();
    void deselectCurrentItem();
    void updateGold(bool force, bool animate);
    void updateCash(bool force, bool animate);
    void updateShinyFragment(bool force, bool animate);
    void updateDarkSoulStone(bool force, bool animate);
    void arrangeItems(enItemArrangeType type);
    int getItemIndex(int first, int second);
    void setItemIndex(int first, int second, int item, bool flag);
    bool insertItem(int item, bool flag);
    void removeSelectedItem();

protected:
    // Takes the records it talks to from the environment and starts with its touches off.
    CItemGridPane();

    GameDetails* _gameDetails = nullptr;
    CItemDragStatus* _dragStatus = nullptr;
    engine::Rect _touchRect;
    engine::Vec2 _leftPos{0.0f, 0.0f};
    engine::Vec2 _rightPos{0.0f, 0.0f};
    int _selectedSlot[2] = {-1, -1};
    std::shared_ptr<CDoubleTapChecker> _doubleTapChecker;
    CommonDb* _commonDb = nullptr;
};
