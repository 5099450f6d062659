#include "screens/LayerShopPopup.h"

#include "app/GameStop.h"
#include "data/DataShop.h"
#include "data/DataShopList.h"
#include "data/ResourceManager.h"
#include "engine/layout/CsbLoader.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "screens/ListItemShop.h"
#include "ui/UiAssert.h"
#include "ui/UiCloseButton.h"
#include "ui/UiUtil.h"

namespace {

constexpr int kShopTypeList = 2;
constexpr int kItemIndexCoin = 10;

// The row panel of a list-item layout, with its embedded icon layout flattened to the icon's own panel
// so that every clone carries a plain widget tree.
engine::ui::Widget* makeRowTemplate(const std::string& path, const std::string& iconName) {
    engine::Node* root = engine::CsbLoader::createNode(path);
    auto* back = root != nullptr ? root->getChildByName<engine::ui::Widget>("back") : nullptr;
    if (back == nullptr) {
        UI_ASSERT(false, "a list-item layout without its back panel");
        return nullptr;
    }
    if (engine::Node* embedded = back->getChildByName(iconName)) {
        engine::Node* parent = embedded->getParent();
        engine::Node* iconBack = embedded->getChildByName("back");
        if (parent != nullptr && iconBack != nullptr) {
            iconBack->retain();
            iconBack->removeFromParent();
            iconBack->setName(iconName);
            iconBack->setPosition(embedded->getPosition());
            embedded->removeFromParent();
            parent->addChild(iconBack);
            iconBack->release();
        }
    }
    engine::ui::Widget* copy = back->clone();
    copy->retain();
    return copy;
}

// The index of the lowest item whose top edge is inside a vertical list's view.
ssize_t bottommostVisibleIndex(engine::ui::ListView* list) {
    const float innerY = list->getInnerContainerPosition().y;
    ssize_t found = -1;
    const std::vector<engine::ui::Widget*> items = list->getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        const engine::Rect box = items[i]->getBoundingBox();
        if (box.origin.y + box.size.height + innerY > 0.0f) {
            found = static_cast<ssize_t>(i);
        }
    }
    return found;
}

} // namespace

LayerShopPopup* LayerShopPopup::create() {
    return createAndInit<LayerShopPopup>();
}

LayerShopPopup::LayerShopPopup() {
    m_CsbPath = "out_game/shop_popup.csb";
    m_HasTimeline = true;
    m_RowTemplate = makeRowTemplate("out_game/shop_list_item.csb", "csb_goods_icon");
}

LayerShopPopup::~LayerShopPopup() {
    for (engine::Ref* kept :
         {static_cast<engine::Ref*>(m_RowTemplate), static_cast<engine::Ref*>(m_TopHolder),
          static_cast<engine::Ref*>(m_BottomHolder), static_cast<engine::Ref*>(m_RowPlaceholder)}) {
        if (kept != nullptr) {
            kept->release();
        }
    }
}

void LayerShopPopup::SetupLayoutScene() {
    m_ListView = GetRootNode()->getChildByName<engine::ui::ListView>("listview");
    if (m_ListView != nullptr) {
        m_ListView->setScrollBarWidth(0);
        m_ListView->addEventListener(static_cast<engine::ui::ScrollView::ccScrollViewCallback>(
            [this](engine::Ref* sender, engine::ui::ScrollView::EventType type) {
                onScrollViewEvent(sender, type);
            }));
        for (engine::ui::Widget* item : m_ListView->getItems()) {
            if (item->getName() == "top_holder" && m_TopHolder == nullptr) {
                m_TopHolder = item->clone();
                m_TopHolder->retain();
            } else if (item->getName() == "bottom_holder" && m_BottomHolder == nullptr) {
                m_BottomHolder = item->clone();
                m_BottomHolder->retain();
            } else if (m_RowPlaceholder == nullptr) {
                m_RowPlaceholder = engine::ui::Layout::create();
                m_RowPlaceholder->setContentSize(item->getContentSize());
                m_RowPlaceholder->setAnchorPoint(engine::Vec2(0.0f, 0.0f));
                m_RowPlaceholder->retain();
            }
        }
        m_ListView->removeAllItems();
        if (m_TopHolder != nullptr) {
            m_ListView->insertCustomItem(m_TopHolder->clone(), 0);
        }
        if (m_BottomHolder != nullptr) {
            m_ListView->pushBackCustomItem(m_BottomHolder->clone());
        }
    }
    if (engine::Node* node = GetRootNode()->getChildByName("csb_close_button")) {
        m_CloseButton = UiCloseButton::create(node);
        m_CloseButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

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
    cancelUnansweredConfirmation();
    if (m_ListView != nullptr) {
        m_ListView->jumpToTop();
    }
    refreshListview();
}

void LayerShopPopup::refreshListview() {
    for (const auto& row : m_Rows) {
        row->clear();
    }
    if (m_ListView == nullptr) {
        return;
    }
    if (m_BottomHolder != nullptr) {
        const std::vector<engine::ui::Widget*> items = m_ListView->getItems();
        UI_ASSERT(!items.empty() && items.back()->getName() == "bottom_holder",
                  "the shop list does not end with its bottom holder");
        if (!items.empty()) {
            m_ListView->removeLastItem();
        }
    }
    for (size_t i = 0; i < m_DataShops.size(); ++i) {
        if (i >= m_Rows.size() && m_RowPlaceholder != nullptr) {
            engine::ui::Widget* clone = m_RowPlaceholder->clone();
            m_ListView->pushBackCustomItem(clone);
            auto row = std::make_shared<ListItemShop>(clone, this);
            const int index = static_cast<int>(i);
            row->presetBuyButtonCallback(
                [this, index](engine::Ref* sender) { OnBtnClick(sender, "buy_item", engine::Value(index)); });
            m_Rows.push_back(row);
        }
        if (i >= m_Rows.size()) {
            break;
        }
        m_Rows[i]->setData(m_DataShops[i]);
        if (i < static_cast<size_t>(kRowsLoadedAtOnce) && !m_Rows[i]->isResourceLoaded()) {
            m_Rows[i]->loadResource(m_RowTemplate);
        }
    }
    // Rows beyond this opening's list stay out of sight.
    for (size_t i = m_DataShops.size(); i < m_Rows.size(); ++i) {
        if (engine::ui::Widget* item =
                m_ListView->getItem(static_cast<ssize_t>(i) + (m_TopHolder != nullptr ? 1 : 0))) {
            item->setVisible(false);
        }
    }
    if (m_BottomHolder != nullptr) {
        m_ListView->pushBackCustomItem(m_BottomHolder->clone());
    }
    UiUtil::autoInstallConstLabel(this);
}

void LayerShopPopup::onScrollViewEvent(engine::Ref* sender, engine::ui::ScrollView::EventType type) {
    if (sender == m_ListView && type == engine::ui::ScrollView::EventType::SCROLLING) {
        updateListview();
    }
}

void LayerShopPopup::updateListview() {
    if (m_ListView == nullptr) {
        return;
    }
    ssize_t k = bottommostVisibleIndex(m_ListView);
    if (k < 0) {
        return;
    }
    const ssize_t count = static_cast<ssize_t>(m_ListView->getItems().size());
    if (k == count - 1 && m_BottomHolder != nullptr) {
        --k;
    }
    const ssize_t first = m_TopHolder != nullptr ? 1 : 0;
    for (; k >= first; --k) {
        const size_t row = static_cast<size_t>(k - first);
        if (row >= m_Rows.size() || row >= m_DataShops.size()) {
            continue;
        }
        if (m_Rows[row]->isResourceLoaded()) {
            break;
        }
        m_Rows[row]->loadResource(m_RowTemplate);
    }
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
        if (index < 0 || static_cast<size_t>(index) >= m_Rows.size() ||
            static_cast<size_t>(index) >= m_DataShops.size()) {
            GameStop::Stop("a shop row index outside the list");
            return true;
        }
        m_SelectedDataShop = m_Rows[static_cast<size_t>(index)]->getDataShop();
        onButtonBuy();
        return true;
    }
    return false;
}

void LayerShopPopup::onButtonClose() {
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
