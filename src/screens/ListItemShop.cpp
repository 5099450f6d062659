/*
 * Fills one row of the shop list from its DataShop. The widgets are cloned from a shared template
 * on the first load that has both a template and a row widget, and later loads reuse them. setData
 * and presetBuyButtonCallback belong before that first loadResource, which hands the callback to
 * the buy button and then writes the data through refreshData. Calling clear drops only the loaded
 * mark, so the next load rewrites the same widgets.
 */
#include "screens/ListItemShop.h"

#include "app/GameStop.h"
#include "data/DataShop.h"
#include "data/ResourceManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/CsbLoader.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "ui/ItemIcon.h"
#include "ui/UiAssert.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiTextMultiColor.h"
#include "ui/UiUtil.h"

#include <utility>

namespace {

const char* const kBuyButtonCsb = "common/ui_component/long_button_buy.csb";
constexpr int kButtonTag = 7301;

// Loads a button layout under a holder with its own timeline running on it, found by the root's tag.
engine::Node* loadButtonInto(engine::Node* holder) {
    engine::Node* node = engine::CsbLoader::createNode(kBuyButtonCsb);
    // With a null holder the node comes back without a parent; with a null node there is nothing
    // to attach.
    if (node == nullptr || holder == nullptr) {
        return node;
    }
    holder->addChild(node);
    if (engine::ActionTimeline* timeline = engine::CsbLoader::createTimeline(kBuyButtonCsb)) {
        // Node and timeline get the same tag, so the timeline can be found again with
        // getActionByTag(node->getTag()), as StageButton::init does.
        node->setTag(kButtonTag);
        timeline->setTag(kButtonTag);
        node->runAction(timeline);
        timeline->gotoFrameAndPause(0);
    }
    return node;
}

} // namespace

ListItemShop::ListItemShop(engine::ui::Widget* rowWidget, LayerBase* owner)
    : m_RowWidget(rowWidget), m_Owner(owner) {
    if (m_RowWidget != nullptr) {
        m_RowWidget->setVisible(false);
    }
}

std::shared_ptr<DataShop> ListItemShop::getDataShop() const {
    if (m_DataShop == nullptr) {
        GameStop::Stop("a shop row without its data");
    }
    return m_DataShop;
}

void ListItemShop::presetBuyButtonCallback(ClickCallback callback) {
    m_BuyButtonCallback = std::move(callback);
}

void ListItemShop::loadResource(engine::ui::Widget* rowTemplate) {
    if (!m_IsBuilt && m_RowWidget != nullptr && rowTemplate != nullptr) {
        // Set once and not reset by clear(); without it each reload would add another clone on top
        // of the first.
        m_IsBuilt = true;
        m_RowWidget->setVisible(true);
        engine::ui::Widget* row = rowTemplate->clone();
        m_RowWidget->addChild(row);
        m_TitleText = row->getChildByName<engine::ui::Text>("text_title");
        if (auto* desc = row->getChildByName<engine::ui::Text>("text_desc")) {
            m_DescText = UiTextMultiColor::create(desc);
        }
        if (engine::Node* icon = row->getChildByName("csb_goods_icon")) {
            m_ItemIcon = ItemIcon::create(icon);
        }
        if (engine::Node* holder = row->getChildByName("layout_buy_button")) {
            if (engine::Node* button = loadButtonInto(holder)) {
                m_BuyButton = UiCommonLongButton::create(button);
                m_BuyButton->setButtonText("");
            }
        }
        m_CostIcon = row->getChildByName<engine::ui::ImageView>("img_cost_icon");
        UI_ASSERT(static_cast<bool>(m_BuyButtonCallback), "a shop row without a buy callback");
        if (m_BuyButton != nullptr) {
            m_BuyButton->setClickCallback(m_Owner, m_BuyButtonCallback);
        }
    }
    // Runs on reloads too, so a row that was given other data since shows it.
    refreshData();
    m_IsLoaded = true;
}

// Leaves the old content when there is no data. Each widget is tested, as a layout may lack it.
void ListItemShop::refreshData() {
    if (m_DataShop == nullptr) {
        return;
    }
    const DataShop& row = *m_DataShop;
    if (m_TitleText != nullptr) {
        m_TitleText->setString(row.title_g.AsStdString());
    }
    if (m_DescText != nullptr) {
        m_DescText->SetString(row.desc_g.AsStdString());
    }
    if (m_ItemIcon != nullptr) {
        m_ItemIcon->setItemNameVisible(false);
        m_ItemIcon->setData(row.itemIndex, row.itemAmount);
    }
    if (m_CostIcon != nullptr) {
        m_CostIcon->loadTexture(UiUtil::getCostTypeIconPath(row.costType));
    }
    if (m_BuyButton == nullptr) {
        return;
    }
    if (m_BuyButton->getButton() != nullptr) {
        m_BuyButton->getButton()->setEnabled(true);
    }
    // Cost type 0 is paid in coins and shows its number, while 3 (video ad) and 4 (free) share the
    // COST_FREE text. For another type the assertion reports it and the button keeps its former
    // text, which is empty on a fresh row.
    switch (row.costType) {
    case 0:
        m_BuyButton->setButtonText(UiUtil::convertNumberToStringWithComma(row.cost));
        break;
    case 3:
    case 4:
        m_BuyButton->setButtonText(ResourceManager::GetUiString("COST_FREE"));
        break;
    default:
        UI_ASSERT(false, "a shop row of an unknown cost type");
        break;
    }
}
