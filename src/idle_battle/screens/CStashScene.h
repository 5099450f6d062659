#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "idle_battle/screens/CItemGridPane.h"

#include <string>

// The item grid on the left half of the inventory screen. Like every item grid it builds nothing and
// answers with fixed results (and its free slot is (-1, -1)); what it does do: a pressed slot menu
// becomes the target of the item being dragged, and it passes two refresh requests on to the
// item-info panel and the hub.
class CStashScene : public CItemGridPane {
public:
    static CStashScene* create();

    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;

    int getCurrentSelectedItem() override;
    enUIPos getUIPos() override;
    int getSelectedCharacterType() override;
    enInvenSceneType getSceneType() override;

    void setTouchRect(const engine::Rect& rect);
    void openStash();
    void updateItemUI(int first, int second, int item);
    void itemsAreDecomposed(bool flag);
    void updateSelectedItemInfo();
    engine::Vec2 getEmptySlotCoordinate();

protected:
    CStashScene() = default;
};
