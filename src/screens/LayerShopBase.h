#pragma once

#include "ui/LayerBase.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class DataShop;

// The base of the popups that sell or grant a shop row (the shop list, the not-enough-tickets popup
// and the chapter-unlock popup). A subclass selects a row and starts the buy flow, which goes by the
// row's cost type: coins after a confirmation, a watched video ad, or free. The grant spends the coins,
// grants the row's item set or item and posts "show_purchase_success_popup"; this base answers that
// message and the ad's result.
class LayerShopBase : public LayerBase {
public:
    ~LayerShopBase() override;

    // "show_purchase_success_popup" and "UNITY_ADS_FINISHED"; other messages are not taken.
    bool HandleMessage(std::shared_ptr<Messaging::Message> message) override;

    // Starts the buy flow of the selected row, which must be set.
    void onButtonBuy();
    // Grants the selected row; the sender is not used.
    void onPurchaseSuccess(engine::Ref* sender);
    void onPurchaseCanceled(engine::Ref* sender);

protected:
    LayerShopBase() = default;

    // Set by the subclass right before onButtonBuy; kept after the purchase.
    // Lowers the buy blocker when the coin confirmation went away without an answer (the back key).
    void cancelUnansweredConfirmation();

    std::shared_ptr<DataShop> m_SelectedDataShop;
    // What the last grant gave, in grant order.
    std::vector<std::pair<int, int>> m_LastGranted;

private:
    bool m_IsConfirmationOpen = false;
    bool m_IsAdStarted = false;
};
