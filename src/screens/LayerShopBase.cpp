/*
 * Carries a purchase from the tap to the reward. onButtonBuy branches on the selected row's cost
 * type, and the coin, ad and free paths meet again in onPurchaseSuccess, which charges, saves the
 * rewards and sends a scene message. HandleMessage answers that message with the item popup and
 * also takes the ad's result. The selected row is read again at each stage, so it must stay set
 * and unchanged while a confirmation or an ad is open. Two flags record which of those is pending,
 * and one named touch blocker covers the wait.
 */
#include "screens/LayerShopBase.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "data/DataItemSetList.h"
#include "data/DataShop.h"
#include "data/ResourceManager.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/util/Array.h"
#include "progress/CUserManager.h"
#include "progress/UnityAdsBridge.h"
#include "progress/UserManagerHelper.h"
#include "ui/LayerManager.h"
#include "ui/UiAssert.h"

namespace {

constexpr int kItemIndexCoin = 10;
// The cost types that have a buy flow. Any other value, such as 1 or 2, falls to the default
// branch of onButtonBuy and is refused by onPurchaseSuccess.
constexpr CostType kCostTypeCoin = 0;
constexpr CostType kCostTypeVideoAd = 3;
constexpr CostType kCostTypeFree = 4;

// Raising and lowering must use this same name, since the blocker is addressed by it from several
// methods.
const char* const kBuyBlocker = "onButtonBuy";

void showNotice(const std::string& key) {
    LayerManager::getInstance()->ShowPopup(key, nullptr, nullptr, "UI_OK", "UI_CANCEL");
}

// Returns a reference into the player's record, so a subtraction on it changes the stored amount.
// A user manager must exist when this is called.
ItemDb& coins() {
    return CEnv::getInstance()->getUserManager()->getItemDb(kItemIndexCoin);
}

} // namespace

LayerShopBase::~LayerShopBase() = default;

void LayerShopBase::onButtonBuy() {
    if (m_SelectedDataShop == nullptr) {
        GameStop::Stop("a buy without a selected shop row");
        return;
    }
    const DataShop& row = *m_SelectedDataShop;
    switch (row.costType) {
    case kCostTypeCoin:
        // Having exactly the price is enough: with a cost of 100, 100 coins go on to the
        // confirmation and 99 get the notice.
        if (coins().amount < row.cost) {
            showNotice("insufficient_coin");
            return;
        }
        // The blocker outlives this method. A refusal lowers it in onPurchaseCanceled, a purchase
        // lowers it when the success message is handled, and cancelUnansweredConfirmation covers a
        // popup that closed without an answer.
        SetTouchBlockerVisible(true, kBuyBlocker);
        m_IsConfirmationOpen = true;
        LayerManager::getInstance()->ShowPopup(
            "confirm_to_buy_item", [this](engine::Ref* sender) { onPurchaseSuccess(sender); },
            [this](engine::Ref* sender) { onPurchaseCanceled(sender); }, "UI_OK", "UI_CANCEL");
        return;
    case kCostTypeVideoAd: {
        UnityAdsBridge* ads = UnityAdsBridge::getInstance();
        if (!ads->isSupported() || !ads->isReady()) {
            showNotice("unity_ads_state_not_ready");
            return;
        }
        const services::AdPlacementState state = ads->getPlacementState();
        if (state == services::AdPlacementState::Ready) {
            SetTouchBlockerVisible(true, kBuyBlocker);
            // Set before the ad is shown, so that its result is accepted however soon it arrives;
            // HandleMessage ignores a result while this is false.
            m_IsAdStarted = true;
            ads->show();
        } else if (state == services::AdPlacementState::Waiting) {
            showNotice("unity_ads_state_waiting");
        } else {
            showNotice("unity_ads_state_not_ready");
        }
        return;
    }
    case kCostTypeFree:
        // A free row has nothing to wait for, so it is granted at once, without a blocker or a
        // confirmation.
        onPurchaseSuccess(nullptr);
        return;
    default:
        UI_ASSERT(false, "a shop row of a cost type without a buy flow");
        return;
    }
}

void LayerShopBase::onPurchaseSuccess(engine::Ref*) {
    // Cleared first, so a later cancelUnansweredConfirmation does not treat an accepted purchase
    // as a cancelled one.
    m_IsConfirmationOpen = false;
    if (m_SelectedDataShop == nullptr) {
        GameStop::Stop("a grant without a selected shop row");
        return;
    }
    const DataShop& row = *m_SelectedDataShop;
    if (row.costType == kCostTypeCoin) {
        ItemDb& owned = coins();
        // The balance is checked again because it may have changed while the confirmation was
        // open; without this the subtraction could take it below zero.
        if (owned.amount < row.cost) {
            GameStop::Stop("fewer coins than the price at the grant");
            return;
        }
        // The amount is reduced before the save call, which receives only the group and the index
        // and not the new amount. Ad and free rows skip this block and cost no coins.
        owned.amount -= row.cost;
        CEnv::getInstance()->getUserManager()->setDataToServer("item", kItemIndexCoin);
    } else if (row.costType != kCostTypeVideoAd && row.costType != kCostTypeFree) {
        GameStop::Stop("a grant of a cost type without a buy flow");
        return;
    }
    std::vector<RewardItemInfo> rewards;
    // The row's item index is tried as an item-set key first; a draw that gives nothing grants the
    // row's own item.
    ResourceManager::getInstance()->m_DataItemSetList->GetRandomItemInfo(row.itemIndex, rewards);
    if (rewards.empty()) {
        rewards.push_back(RewardItemInfo{row.itemIndex, row.itemAmount});
    }
    // Emptied for each grant, so the list never mixes two purchases. Skipped placeholders are not
    // entered.
    m_LastGranted.clear();
    for (const RewardItemInfo& reward : rewards) {
        // A draw that found nothing leaves a placeholder without an item: nothing to save.
        if (reward.itemIndex < 0) {
            engine::log("shop grant: a drawn reward without an item is skipped");
            continue;
        }
        UserManagerHelper::saveItemData(reward.itemIndex, reward.amount);
        m_LastGranted.emplace_back(reward.itemIndex, reward.amount);
    }
    auto message = ActionGame::NotifyCommonMessage::Create();
    message->m_Text = Util::String("show_purchase_success_popup");
    MyApplication::SendSceneMessage(message);
}

void LayerShopBase::onPurchaseCanceled(engine::Ref*) {
    m_IsConfirmationOpen = false;
    SetTouchBlockerVisible(false, kBuyBlocker);
}

void LayerShopBase::cancelUnansweredConfirmation() {
    // The flag makes this harmless to call on every resume: once the player has answered, it is
    // false and the blocker is left alone.
    if (m_IsConfirmationOpen) {
        onPurchaseCanceled(nullptr);
    }
}

bool LayerShopBase::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    // The id is checked before the cast below, which is valid only for this message type.
    if (message == nullptr || !message->CheckId(ActionGame::NotifyCommonMessage::Id)) {
        return false;
    }
    const auto& notify = static_cast<const ActionGame::NotifyCommonMessage&>(*message);
    if (notify.m_Text == "show_purchase_success_popup") {
        // Without a selected row this popup has bought nothing, so the message is left for others.
        if (m_SelectedDataShop == nullptr) {
            return false;
        }
        Util::Array<int> indexes;
        indexes.Append(m_SelectedDataShop->itemIndex);
        Util::Array<int> amounts;
        amounts.Append(m_SelectedDataShop->itemAmount);
        ArgumentMap arguments = {{"item_indexes", Util::Variant(indexes)},
                                 {"item_amounts", Util::Variant(amounts)}};
        LayerManager::getInstance()->Show("LayerItemGetPopup", &arguments, LAYER_ZORDER_PRIORITY_NORMAL);
        SetTouchBlockerVisible(false, kBuyBlocker);
        return true;
    }
    if (notify.m_Text == "UNITY_ADS_FINISHED") {
        // Only the ad this popup started pays, and only once.
        if (!m_IsAdStarted) {
            return false;
        }
        m_IsAdStarted = false;
        // The first argument says whether the ad was watched to the end and the second carries a
        // state text. A missing first argument counts as not completed, so it grants nothing.
        const bool completed = notify.m_Args.Size() > 0 && notify.m_Args[0].GetBool();
        const std::string state = notify.m_Args.Size() > 1 ? notify.m_Args[1].GetString() : std::string();
        if (completed) {
            onPurchaseSuccess(nullptr);
        } else {
            LayerManager::PopupArguments texts = {state};
            LayerManager::getInstance()->ShowPopup("unity_ads_state_incompleted", &texts, nullptr, nullptr,
                                                   "UI_OK", "UI_CANCEL");
        }
        // Reached after a completed and after a broken-off ad, so the popup becomes usable again
        // either way.
        SetTouchBlockerVisible(false, kBuyBlocker);
        return true;
    }
    return false;
}
