#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/screens/CItemInfoSync.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <string>

namespace engine {
class Label;
class Node;
} // namespace engine

class CItemDragStatus;
class GameDetails;
struct CommonDb;

// The relic grid on the right half of the inventory screen. Its slots are menus named "slot_" with two
// numbers; it keeps the selected slot and shows it to the item-info panel, binds itself to the panel's
// right card and marks its tab in the tab bar when it opens, and carries a title and the four currency
// labels. Relic pictures and amounts are not shown here.
class CRelicInventoryScene : public CBasePopupScene, public CItemInfoSync, public CModalessPopupSupport {
public:
    static CRelicInventoryScene* create();

    bool init() override;
    void procMenu(const std::string& name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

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

    void setTouchRect(const engine::Rect& rect) { _touchRect = rect; }
    void setLabels();
    void setInitialPosition();
    void arrangeAllLabels();
    void deselectCurrentItem();
    void updateGold(bool force, bool animate);
    void updateCash(bool force, bool animate);
    void updateShinyFragment(bool force, bool animate);
    void updateDarkSoulStone(bool force, bool animate);
    void openRelicBag();
    void updateItemUI(int first, int second, int item);
    void pickUpItem();

    int getSelectedSlotFirst() const { return _selectedSlot[0]; }
    int getSelectedSlotSecond() const { return _selectedSlot[1]; }
    const engine::Rect& getTouchRect() const { return _touchRect; }

protected:
    CRelicInventoryScene();

private:
    // The label's text becomes empty; when animate, the nodes that sit left of it follow its change of
    // width.
    void refreshCurrency(engine::Label* label, bool force, bool animate, engine::Node* const* followers,
                         int followerCount);

    GameDetails* _gameDetails = nullptr;
    CItemDragStatus* _dragStatus = nullptr;
    engine::Rect _touchRect;
    engine::Vec2 _leftPos{0.0f, 0.0f};
    engine::Vec2 _rightPos{0.0f, 0.0f};
    int _selectedSlot[2] = {-1, -1};
    engine::Node* _goldIcon = nullptr;
    engine::Node* _cashIcon = nullptr;
    engine::Node* _shinyFragmentIcon = nullptr;
    engine::Node* _darkSoulStoneIcon = nullptr;
    engine::Label* _goldLabel = nullptr;
    engine::Label* _cashLabel = nullptr;
    engine::Label* _shinyFragmentLabel = nullptr;
    engine::Label* _darkSoulStoneLabel = nullptr;
    CommonDb* _commonDb = nullptr;
};
