#pragma once

#include "idle_battle/constants/InvenSceneType.h"
#include "idle_battle/framework/CBasePopupScene.h"
#include "idle_battle/screens/CModalessPopupSupport.h"

#include <map>
#include <string>

class CGameStatus;
class GameDetails;

// The tab bar of the hub's inventory screen: its buttons sit around a round centre. "character" and
// "stash" choose the pane of the left half, "inventory", "relic_inventory" and "enhancement" that of
// the right half, and "close_all" leaves the inventory screen. The bar only marks the chosen tab and
// reports the press to the hub, which opens and closes the panes; a pane that opens marks its own tab.
// It starts hidden and deaf, so that its unseen buttons take none of the hub's taps.
class CInventoryMenuScene : public CBasePopupScene, public CModalessPopupSupport {
public:
    static CInventoryMenuScene* create();

    bool init() override;
    void procMenu(const std::string& name) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;

    void open() override;
    void close() override;
    bool isOpened() override;

    void initVariables();
    // Marks type's tab selected and the other tabs of its half normal; types above 4 are ignored.
    void setMenuSelected(enInvenSceneType type);

protected:
    CInventoryMenuScene();

private:
    void placeMenus();

    CGameStatus* _gameStatus = nullptr;
    GameDetails* _gameDetails = nullptr;
    std::map<enInvenSceneType, CAlmightyMenu*> _leftTabs;
    std::map<enInvenSceneType, CAlmightyMenu*> _rightTabs;
};
