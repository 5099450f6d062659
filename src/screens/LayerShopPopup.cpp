/*
 * Shows the shop's rows in a scrolling list and starts the purchase of the one tapped. SetData
 * chooses and orders the rows, and refreshListview binds them to row widgets that are kept and
 * reused between refreshes. The first rows load their resources at once and the others while the
 * player scrolls. A tap on a buy button arrives in OnBtnClick with the row's position, which
 * selects the row for the inherited buy flow.
 */
#include "screens/LayerShopPopup.h"

#include "app/GameStop.h"
#include "data/DataShop.h"
#include "data/DataShopList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/ListView.h"
#include "screens/ListItemShop.h"
#include "ui/UiAssert.h"
#include "ui/UiCloseButton.h"
#include "ui/UiUtil.h"

namespace {

// The shop map is asked for this type, so rows of other types do not appear in this popup.
constexpr int kShopTypeList = 2;
constexpr int kItemIndexCoin = 10;

} // namespace

LayerShopPopup* LayerShopPopup::create() {
    return createAndInit<LayerShopPopup>();
}

LayerShopPopup::LayerShopPopup() : m_List("out_game/shop_list_item.csb", "csb_goods_icon") {
    m_CsbPath = "out_game/shop_popup.csb";
    m_HasTimeline = true;
}

LayerShopPopup::~LayerShopPopup() = default;

void LayerShopPopup::SetupLayoutScene() {
    m_ListView =
        m_List.setUp(GetRootNode(), [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
            onScrollViewEvent(sender, type);
        });
    m_CloseButton = PopupRowList::makeCloseButton(GetRootNode(), this);
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

// Orders the rows in two passes over the map: first those with the priority item, then the rest,
// each group in map order. With priority 10, rows with items 5, 10 and 7 are listed as 10, 5, 7.
// Without an argument the coin rows lead, and null rows are dropped.
void LayerShopPopup::SetData(ArgumentMap* arguments) {
    int priority = kItemIndexCoin;
    if (arguments != nullptr) {
        auto found = arguments->find("high_priority_item_index");
        if (found != arguments->end()) {
            priority = found->second.GetInt();
        }
    }
    // Each opening lists the rows afresh.
    m_DataShops.clear();
    const DataShopList::ShopMap& rows =
        ResourceManager::getInstance()->m_DataShopList->getShopMap(kShopTypeList);
    for (const auto& [key, row] : rows) {
        if (row != nullptr && row->itemIndex == priority) {
            m_DataShops.push_back(row);
        }
    }
    for (const auto& [key, row] : rows) {
        if (row != nullptr && row->itemIndex != priority) {
            m_DataShops.push_back(row);
        }
    }
}

void LayerShopPopup::OnEnter() {
    // The closing blocker is still up from an earlier close, as OnAniEnded leaves it raised, so it
    // is lowered before the popup opens again.
    SetTouchBlockerVisible(false, "close");
    SetupTooltips();
    if (m_ListView != nullptr) {
        m_ListView->jumpToTop();
    }
    refreshListview();
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerShopPopup::OnResume() {
    OnResumeTooltip();
    // The coin confirmation may have been closed without an answer; its blocker would otherwise
    // keep the list untouchable.
    cancelUnansweredConfirmation();
    if (m_ListView != nullptr) {
        m_ListView->jumpToTop();
    }
    refreshListview();
}

// Brings the row widgets in line with m_DataShops. Widgets are created only for positions that
// have none yet: with 3 rows and 5 entries, two are added and the first three get new data.
void LayerShopPopup::refreshListview() {
    for (const auto& row : m_Rows) {
        row->clear();
    }
    if (m_ListView == nullptr) {
        return;
    }
    // The bottom holder is taken off while rows are appended and put back afterwards, so that it
    // stays behind the last row.
    m_List.detachBottomHolder("shop list");
    for (size_t i = 0; i < m_DataShops.size(); ++i) {
        engine::ui::Widget* clone = i >= m_Rows.size() ? m_List.appendRow() : nullptr;
        if (clone != nullptr) {
            auto row = std::make_shared<ListItemShop>(clone, this);
            // The callback captures the position and not the shop row, so it stays right when a
            // later refresh puts other data into the same widget.
            const int index = static_cast<int>(i);
            row->presetBuyButtonCallback(
                [this, index](engine::Ref* sender) { OnBtnClick(sender, "buy_item", engine::Value(index)); });
            m_Rows.push_back(row);
        }
        // Reached when no widget could be made for this position. Stopping here keeps m_Rows free
        // of gaps, so a row's index still matches its entry in m_DataShops.
        if (i >= m_Rows.size()) {
            break;
        }
        m_Rows[i]->setData(m_DataShops[i]);
        // Only the first kRowsLoadedAtOnce rows load here, which keeps the opening short;
        // updateListview loads later ones on demand.
        if (i < static_cast<size_t>(kRowsLoadedAtOnce) && !m_Rows[i]->isResourceLoaded()) {
            m_Rows[i]->loadResource(m_List.rowTemplate());
        }
    }
    // Rows beyond this opening's list stay out of sight.
    for (size_t i = m_DataShops.size(); i < m_Rows.size(); ++i) {
        // List positions are shifted by the items that stand before the first row: if
        // firstRowItem() is 1, row 5 is list item 6.
        if (engine::ui::Widget* item = m_ListView->getItem(static_cast<ssize_t>(i) + m_List.firstRowItem())) {
            item->setVisible(false);
        }
    }
    m_List.attachBottomHolder();
    UiUtil::autoInstallConstLabel(this);
}

void LayerShopPopup::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender == m_ListView && type == engine::ui::ScrollView::EventType::SCROLLING) {
        updateListview();
    }
}

void LayerShopPopup::updateListview() {
    // The callback loads at most one row per call. It returns false only for a row that was loaded
    // already, and true after loading one or for an index without a row or data.
    m_List.fillUpwardFromBottom([this](size_t row) {
        if (row >= m_Rows.size() || row >= m_DataShops.size()) {
            return true;
        }
        if (m_Rows[row]->isResourceLoaded()) {
            return false;
        }
        m_Rows[row]->loadResource(m_List.rowTemplate());
        return true;
    });
}

bool LayerShopPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
        return false;
    }
    if (callbackName == "buy_item") {
        const int index = value.asInt();
        // Both lists are checked because m_Rows can be longer than m_DataShops: rows from a longer
        // earlier list are hidden, not removed.
        if (index < 0 || static_cast<size_t>(index) >= m_Rows.size() ||
            static_cast<size_t>(index) >= m_DataShops.size()) {
            GameStop::Stop("a shop row index outside the list");
            return true;
        }
        // The selection must be set before onButtonBuy, which stops when there is none.
        m_SelectedDataShop = m_Rows[static_cast<size_t>(index)]->getDataShop();
        onButtonBuy();
        return true;
    }
    return false;
}

void LayerShopPopup::onButtonClose() {
    // Keeps a buy button from being tapped while the popup closes; the hiding itself follows in
    // OnAniEnded.
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

void LayerShopPopup::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    } else if (name == "close") {
        HidePopup(this, true);
    }
}

bool LayerShopPopup::HandleMessage(std::shared_ptr<Messaging::Message> message) {
    return LayerShopBase::HandleMessage(message);
}
