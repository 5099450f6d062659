#pragma once

#include "idle_battle/constants/StoreType.h"
#include "idle_battle/framework/CBasePopupScene.h"

#include <array>
#include <string>

class CGameStatus;

// The hub's store: two tabs, the cash store and the gold store, each a grid of up to eight offer
// buttons with their price, amount and bonus. Choosing a gold offer asks for confirmation in a yes/no
// box; "close" reports itself to the hub through the popup result. Buying itself is not part of the
// idle battle's economy: a confirmed offer changes nothing and gives the store back to the player.
class CPurchaseScene : public CBasePopupScene {
public:
    static constexpr const char* kRecordName = "purchase";
    static constexpr int kProductCount = 6;
    static constexpr int kGridRows = 2;
    static constexpr int kGridColumns = 4;
    // The question key of the confirmation box.
    static constexpr const char* kQuestionKey = "question";

    // One offer: its price, the amount it gives, the bonus on top (ratio times amount) and the total.
    struct Product {
        int price = 0;
        int amount = 0;
        int bonus = 0;
        float bonusRatio = 0.0f;
        int total = 0;
    };

    static CPurchaseScene* create();
    ~CPurchaseScene() override;

    bool init() override;
    void onEnter() override;
    void menuPressBegan(CAlmightyMenu* menu, const std::string& name) override;
    void menuPressEnded(CAlmightyMenu* menu, const std::string& name) override;
    void procMenu(const std::string& name) override;
    void procCallbackFromPopupScene() override;

    void initProducts();
    void initLabels();
    void setInitialPosition();
    void setGoldProductPrice();
    void openStore(enStoreType store, bool show);
    void arrangeStoreButtons(enStoreType store);
    void showPurchaseResultMessageBox();
    // Buying is not part of the idle battle: deliberately empty.
    void goldItemIsPurchased() {}

    enStoreType getCurrentStore() const { return _currentStore; }
    int getSelectedProduct() const { return _selectedProduct; }
    const Product& getProduct(enStoreType store, int index) const;

protected:
    CPurchaseScene();

private:
    // The offer numbers of a store, row by row as the layout has them: a row ends at its first
    // missing button and the next row's numbers start after it.
    template <typename Visit> void forEachOffer(enStoreType store, Visit visit);
    void setOfferVisible(enStoreType store, int n, bool visible);
    void showMessageBox(const std::string& suffix, const std::string& text);
    int popupZOrder();

    CGameStatus* _gameStatus = nullptr;
    enStoreType _currentStore = STORE_TYPE_CASH;
    int _selectedProduct = -1;
    std::array<Product, kProductCount> _cashProducts{};
    std::array<Product, kProductCount> _goldProducts{};
};
