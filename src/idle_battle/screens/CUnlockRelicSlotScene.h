#pragma once

#include "idle_battle/framework/CBasePopupScene.h"

#include <string>

class GameDetails;

// The popup that offers to unlock a locked relic slot of the character pane, for cash or for gold.
// The player picks the payment; the prices are not set yet (both show 0) and the purchase does
// nothing. The slot asked for stays in a class-wide value from opening until the popup closes.
class CUnlockRelicSlotScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "unlock_relic_slot";
    static constexpr int kNoSlot = -1;

    static CUnlockRelicSlotScene* create();
    ~CUnlockRelicSlotScene() override;

    static int setTargetSlotIndex(int slot);
    static int getTargetSlotIndex() { return _targetSlotIndex; }

    bool init() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    void setLabels();
    void setInitialPositions();
    // Deliberately empty: slot prices and the purchase are not settled.
    void setRelicSlotCosts() {}
    void attemptToPurchaseSlot() {}
    void procPurchasedSlot() {}

    bool isPayByCash() const { return _payByCash; }

protected:
    CUnlockRelicSlotScene();

private:
    void placeOfferRow(const std::string& kind, const engine::Vec2& origin);
    // "price_cash" or "price_gold" for a menu name; empty for neither.
    static std::string priceLabelFor(const std::string& menuName);

    static int _targetSlotIndex;

    GameDetails* _gameDetails = nullptr;
    int _goldOfferValue = 0;
    double _goldPrice = 0.0;
    int _cashPrice = 0;
    bool _payByCash = false;
};
