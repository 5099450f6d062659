/*
 * Shows one chapter-unlock offer and passes a tap on it to the buy flow inherited from
 * LayerShopBase. SetData has to run before OnEnter, because the reward icon and the buy button
 * both work from the offer it stores. Clicks arrive in OnBtnClick by callback name, and a
 * completed purchase comes back as a message to HandleMessage, which opens the result popups.
 * Closing only starts an animation; the layer is hidden when OnAniEnded hears that it has
 * finished. Touch blockers are paired by name, so one raised as "show" has to be lowered as
 * "show".
 */
#include "screens/LayerUnlockChapterPopup.h"

#include "app/GameStop.h"
#include "data/DataItem.h"
#include "data/DataItemList.h"
#include "data/DataItemSetList.h"
#include "data/DataShop.h"
#include "data/DataShopList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextAtlas.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/util/Array.h"
#include "framework/util/StringUtil.h"
#include "ui/ItemIcon.h"
#include "ui/LayerManager.h"
#include "ui/UiCloseButton.h"
#include "ui/UiCommonLongButton.h"

#include <utility>
#include <vector>

namespace {

constexpr int kShopTypeChapterUnlock = 3;
// One number in three roles: the shop lookup key, the key in m_Offers and the value the unlock
// button sends with its click. They have to agree or OnBtnClick will not find the offer.
constexpr int kOfferKey = 2;

// False for an index without a data row as well as for a row whose icon name is empty, so callers
// can pass whatever a reward list holds.
bool hasIcon(int itemIndex) {
    std::shared_ptr<DataItem> item = ResourceManager::getInstance()->m_DataItemList->getData(itemIndex);
    return item != nullptr && !item->itemIcon.IsEmpty();
}

} // namespace

LayerUnlockChapterPopup* LayerUnlockChapterPopup::create() {
    return createAndInit<LayerUnlockChapterPopup>();
}

LayerUnlockChapterPopup::LayerUnlockChapterPopup() {
    m_CsbPath = "out_game/chapter_unlock_popup.csb";
    m_HasTimeline = true;
}

LayerUnlockChapterPopup::~LayerUnlockChapterPopup() = default;

void LayerUnlockChapterPopup::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    m_FreeBuyNode = root->getChildByName("node_free_buy");
    if (engine::Node* node =
            m_FreeBuyNode != nullptr ? m_FreeBuyNode->getChildByName("csb_unlock_chapter_btn") : nullptr) {
        m_UnlockButton = UiCommonLongButton::create(node);
        m_UnlockButton->setButtonText(ResourceManager::GetUiString("UI_UNLOCK"));
        m_UnlockButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "buy_item", engine::Value(kOfferKey)); });
    }
    if (m_FreeBuyNode != nullptr) {
        m_FreeBuyNode->setVisible(true);
    }
    m_ChapterNoLabel = root->getChildByName<engine::ui::TextAtlas>("bmtext_chapter_no");
    if (engine::Node* node = root->getChildByName("csb_item_icon")) {
        m_RewardIcon = ItemIcon::create(node);
    }
    if (engine::Node* node = root->getChildByName("csb_close_button")) {
        m_CloseButton = UiCloseButton::create(node);
        m_CloseButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    // OnAniEnded acts on exactly these two names.
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

void LayerUnlockChapterPopup::SetData(ArgumentMap* arguments) {
    // Without a "chapter" entry the number keeps its previous value, which is 0 on a new layer.
    // The offer is looked up again in either case.
    if (arguments != nullptr) {
        auto found = arguments->find("chapter");
        if (found != arguments->end()) {
            m_ChapterNo = found->second.GetInt();
        }
    }
    m_Offers.clear();
    // The result is stored even when it is null, so readers of m_Offers test the pointer as well
    // as the presence of the key.
    m_Offers[kOfferKey] =
        ResourceManager::getInstance()->m_DataShopList->getShopData(kShopTypeChapterUnlock, kOfferKey);
}

void LayerUnlockChapterPopup::OnEnter() {
    // Closing raises this blocker and leaves it up, and a successful purchase disables the unlock
    // button. Both are undone here so that the layer can be shown again.
    SetTouchBlockerVisible(false, "close");
    SetupTooltips();
    if (m_UnlockButton != nullptr && m_UnlockButton->getButton() != nullptr) {
        m_UnlockButton->getButton()->setEnabled(true);
    }
    updateInitialUi();
    // Touches stay blocked until the "show" animation ends, and the contents are filled in before
    // its first frame.
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerUnlockChapterPopup::OnResume() {
    OnResumeTooltip();
    cancelUnansweredConfirmation();
}

void LayerUnlockChapterPopup::updateInitialUi() {
    auto found = m_Offers.find(kOfferKey);
    if (found != m_Offers.end() && found->second != nullptr && m_RewardIcon != nullptr) {
        std::vector<RewardItemInfo> rewards;
        // This is a random draw, so the icon is a preview and may differ from what the purchase
        // grants.
        ResourceManager::getInstance()->m_DataItemSetList->GetRandomItemInfo(found->second->itemIndex,
                                                                             rewards);
        // The first reward with an icon wins. If none has one, the icon is left as it was.
        for (const RewardItemInfo& reward : rewards) {
            if (hasIcon(reward.itemIndex)) {
                m_RewardIcon->setData(reward.itemIndex, reward.amount);
                break;
            }
        }
    }
    if (m_ChapterNoLabel != nullptr) {
        m_ChapterNoLabel->setString(formatA("%d", m_ChapterNo));
    }
}

bool LayerUnlockChapterPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                         const engine::Value& value) {
    // The base sees every click first, and one it has handled goes no further.
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    } else if (callbackName == "buy_item") {
        const int key = value.asInt();
        auto found = m_Offers.find(key);
        // Only key 2 is ever stored, so key 1 passes the range test but is still stopped by the
        // failed lookup.
        if (key < 0 || key > 2 || found == m_Offers.end() || found->second == nullptr) {
            GameStop::Stop("a chapter-unlock offer that does not exist");
            return true;
        }
        // onButtonBuy takes no argument, so the chosen offer has to be in place before the call.
        m_SelectedDataShop = found->second;
        onButtonBuy();
        return true;
    }
    return false;
}

bool LayerUnlockChapterPopup::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    // The id is checked before the cast because only a NotifyCommonMessage has the text being
    // compared. Other messages, and other texts, fall through to the base.
    if (message != nullptr && message->CheckId(ActionGame::NotifyCommonMessage::Id) &&
        static_cast<const ActionGame::NotifyCommonMessage&>(*message).m_Text ==
            "show_purchase_success_popup") {
        // The chapter is open now: a second unlock would find nothing to open.
        if (m_UnlockButton != nullptr && m_UnlockButton->getButton() != nullptr) {
            m_UnlockButton->getButton()->setEnabled(false);
        }
        // What the grant gave, not a second draw.
        std::pair<int, int> shown(0, 0);
        for (const auto& granted : m_LastGranted) {
            if (hasIcon(granted.first)) {
                shown = granted;
                break;
            }
        }
        // For chapter 5 and a granted pair of (40, 3), where item 40 has an icon, the texts are
        // "5" and "3".
        LayerManager::PopupArguments texts = {formatA("%d", m_ChapterNo), formatA("%d", shown.second)};
        LayerManager::getInstance()->ShowPopup(
            "chapter_unlock_success", &texts, [this](engine::Ref* sender) { closePopupFromPopup(sender); },
            nullptr, "UI_OK", "UI_CANCEL");
        // The two arrays run in parallel, with the amount at a position belonging to the item
        // index at the same position. Here each holds one entry.
        Util::Array<int> indexes;
        indexes.Append(shown.first);
        Util::Array<int> amounts;
        amounts.Append(shown.second);
        ArgumentMap arguments = {{"item_indexes", Util::Variant(indexes)},
                                 {"item_amounts", Util::Variant(amounts)}};
        LayerManager::getInstance()->Show("LayerItemGetPopup", &arguments, LAYER_ZORDER_PRIORITY_NORMAL);
        // The base does not get this message, so the blocker of the buy step is lowered here.
        SetTouchBlockerVisible(false, "onButtonBuy");
        return true;
    }
    return LayerShopBase::HandleMessage(message);
}

void LayerUnlockChapterPopup::onButtonClose() {
    // Keeps further taps out while the closing animation plays.
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

// Gives the success popup's OK button the callback signature it needs; the sender plays no part.
void LayerUnlockChapterPopup::closePopupFromPopup(engine::Ref*) {
    onButtonClose();
}

void LayerUnlockChapterPopup::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    } else if (name == "close") {
        // Hiding waits for this point so that the animation is seen to its end.
        HidePopup(this, true);
    }
}
