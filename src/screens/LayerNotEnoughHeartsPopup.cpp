/*
 * Wires the ad offer and the shop route to one click handler, which lets the base act first and
 * then branches on the callback name. SetData looks the offer up; drawing, buying and the purchase
 * confirmation read it from m_Offers, each checking for a missing row. Opening and closing run as
 * timelines under named touch blockers, and the popup is hidden once the closing one has ended.
 * Coming back on top checks the ticket count again, so tickets gained elsewhere close it too.
 */
#include "screens/LayerNotEnoughHeartsPopup.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "data/DataShop.h"
#include "data/DataShopList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/util/Array.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "ui/ItemIcon.h"
#include "ui/LayerManager.h"
#include "ui/UiCloseButton.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiCommonSmallButton.h"
#include "ui/UiTextMultiColor.h"
#include "ui/UiUtil.h"

namespace {

constexpr int kShopTypeTicket = 4;
// Serves as lookup argument in SetData, as map key and as the value sent by the buy button, so a
// click finds the row that SetData stored.
constexpr int kOfferKey = 0;
constexpr int kItemIndexTicket = 12;

// A missing button, or one without this child, is left as the layout has it.
void setCostIcon(engine::Node* button, int costType) {
    if (auto* icon =
            button != nullptr ? button->getChildByName<engine::ui::ImageView>("img_cost_icon") : nullptr) {
        icon->loadTexture(UiUtil::getCostTypeIconPath(costType));
    }
}

} // namespace

LayerNotEnoughHeartsPopup* LayerNotEnoughHeartsPopup::create() {
    return createAndInit<LayerNotEnoughHeartsPopup>();
}

LayerNotEnoughHeartsPopup::LayerNotEnoughHeartsPopup() {
    m_CsbPath = "out_game/not_enough_ticket_popup.csb";
    m_HasTimeline = true;
}

LayerNotEnoughHeartsPopup::~LayerNotEnoughHeartsPopup() = default;

void LayerNotEnoughHeartsPopup::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    m_AdBuyNode = root->getChildByName("node_ad_buy");
    if (engine::Node* node = m_AdBuyNode != nullptr ? m_AdBuyNode->getChildByName("csb_buy_btn") : nullptr) {
        setCostIcon(node, 3);
        m_AdBuyButton = UiCommonLongButton::create(node);
        m_AdBuyButton->setButtonText(ResourceManager::GetUiString("COST_FREE"));
        // The click passes through OnBtnClick instead of going straight to the purchase, so the
        // base gets its turn and the key is checked first.
        m_AdBuyButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "buy_item", engine::Value(kOfferKey)); });
    }
    if (auto* text = m_AdBuyNode != nullptr
                         ? m_AdBuyNode->getChildByName<engine::ui::Text>("text_ad_buy_info")
                         : nullptr) {
        m_AdBuyInfoText = UiTextMultiColor::create(text);
    }
    if (engine::Node* node = root->getChildByName("csb_item_icon")) {
        m_ItemIcon = ItemIcon::create(node);
    }
    m_ShopBuyNode = root->getChildByName("node_shop_buy");
    if (engine::Node* node =
            m_ShopBuyNode != nullptr ? m_ShopBuyNode->getChildByName("csb_buy_btn") : nullptr) {
        setCostIcon(node, 4);
        m_ShopBuyButton = UiCommonLongButton::create(node);
        m_ShopBuyButton->setButtonText(ResourceManager::GetUiString("SHOW_HEART_SHOP"));
        m_ShopBuyButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "go_shop", engine::Value()); });
    }
    if (engine::Node* node = root->getChildByName("csb_btn_shop")) {
        m_ShopIconButton = UiCommonSmallButton::create(node);
        m_ShopIconButton->setIconImage("Shop2.png");
        m_ShopIconButton->setTouchEnabled(false);
    }
    if (engine::Node* node = root->getChildByName("csb_close_button")) {
        m_CloseButton = UiCloseButton::create(node);
        m_CloseButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    // Both ends are needed in OnAniEnded: the first lowers the opening blocker, the second hides
    // the popup.
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

void LayerNotEnoughHeartsPopup::SetData(ArgumentMap*) {
    // The offer is looked up anew on each call. The stored pointer may be null, which is why
    // readers test the pointer as well as the key.
    m_Offers.clear();
    m_Offers[kOfferKey] =
        ResourceManager::getInstance()->m_DataShopList->getShopData(kShopTypeTicket, kOfferKey);
}

void LayerNotEnoughHeartsPopup::OnEnter() {
    // onButtonClose raises "close" and the end of its animation does not lower it, so entry does;
    // otherwise a popup entered again would still be blocked.
    SetTouchBlockerVisible(false, "shop");
    SetTouchBlockerVisible(false, "close");
    SetupTooltips();
    updateInitialUi();
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerNotEnoughHeartsPopup::updateInitialUi() {
    auto found = m_Offers.find(kOfferKey);
    if (found == m_Offers.end() || found->second == nullptr) {
        return;
    }
    const DataShop& row = *found->second;
    if (m_ItemIcon != nullptr) {
        m_ItemIcon->setData(row.itemIndex, row.itemAmount);
    }
    if (m_AdBuyInfoText != nullptr) {
        // The UI string is a printf-style format that receives one string, the amount already
        // turned into text. A translation with a number placeholder would misread the argument.
        m_AdBuyInfoText->SetString(formatA(ResourceManager::GetUiString("GIVE_TICKETS_BY_AD").c_str(),
                                           UiUtil::convertNumberToStringWithComma(row.itemAmount).c_str()));
    }
}

bool LayerNotEnoughHeartsPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                           const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    } else if (callbackName == "buy_item") {
        auto found = m_Offers.find(value.asInt());
        // Key 0 with a loaded row is the one valid purchase. A value of 1, or key 0 with a null
        // row, stops the game instead of starting a purchase.
        if (value.asInt() != kOfferKey || found == m_Offers.end() || found->second == nullptr) {
            GameStop::Stop("a ticket offer that does not exist");
            return true;
        }
        // The selection has to be set before onButtonBuy, which takes no argument.
        m_SelectedDataShop = found->second;
        onButtonBuy();
        return true;
    } else if (callbackName == "go_shop") {
        onButtonShop();
    }
    return false;
}

void LayerNotEnoughHeartsPopup::onButtonShop() {
    // Stays up while the shop lies on top; OnResume lowers it.
    SetTouchBlockerVisible(true, "shop");
    LayerManager::getInstance()->Show("LayerShopPopup", nullptr, LAYER_ZORDER_PRIORITY_NORMAL);
}

void LayerNotEnoughHeartsPopup::onButtonClose() {
    SetTouchBlockerVisible(true, "close");
    // Closing has two steps: this animation, then HidePopup from OnAniEnded.
    Play("close", false);
}

void LayerNotEnoughHeartsPopup::closePopupFromPopup(engine::Ref*) {
    onButtonClose();
}

bool LayerNotEnoughHeartsPopup::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    // The id check must come before the cast, since static_cast does not verify the message's type
    // itself.
    if (message != nullptr && message->CheckId(ActionGame::NotifyCommonMessage::Id) &&
        static_cast<const ActionGame::NotifyCommonMessage&>(*message).m_Text ==
            "show_purchase_success_popup") {
        auto found = m_Offers.find(kOfferKey);
        if (found == m_Offers.end() || found->second == nullptr) {
            return false;
        }
        const DataShop& row = *found->second;
        LayerManager::PopupArguments texts = {UiUtil::convertNumberToStringWithComma(row.itemAmount)};
        LayerManager::getInstance()->ShowPopup(
            "ticket_purchase_success", &texts, [this](engine::Ref* sender) { closePopupFromPopup(sender); },
            nullptr, "UI_OK", "UI_CANCEL");
        // The two arrays run in parallel: the amount at a position belongs to the item index at
        // the same position. Here both hold one entry.
        Util::Array<int> indexes;
        indexes.Append(row.itemIndex);
        Util::Array<int> amounts;
        amounts.Append(row.itemAmount);
        ArgumentMap arguments = {{"item_indexes", Util::Variant(indexes)},
                                 {"item_amounts", Util::Variant(amounts)}};
        LayerManager::getInstance()->Show("LayerItemGetPopup", &arguments, LAYER_ZORDER_PRIORITY_NORMAL);
        // This branch returns without passing the message to the base, so the purchase blocker is
        // lowered here.
        SetTouchBlockerVisible(false, "onButtonBuy");
        return true;
    }
    return LayerShopBase::HandleMessage(message);
}

void LayerNotEnoughHeartsPopup::OnResume() {
    OnResumeTooltip();
    cancelUnansweredConfirmation();
    SetTouchBlockerVisible(false, "shop");
    // One ticket is enough: with 0 the popup stays open for another try, with 1 or more it closes
    // through the usual animation.
    if (CEnv::getInstance()->getUserManager()->getItemDb(kItemIndexTicket).amount >= 1) {
        CallFuncAfterDelay([this] { onButtonClose(); }, 0.0f, true);
    }
}

void LayerNotEnoughHeartsPopup::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    } else if (name == "close") {
        HidePopup(this, true);
    }
}
