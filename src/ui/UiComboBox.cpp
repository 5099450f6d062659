/*
 * Builds a drop-down from a layout's label, background and list. create wires the clicks, then
 * Init must run to turn the list's first item into one row per entry. From there a click on the
 * root toggles the background and list together, and a click on a row closes them, updates the
 * label and reports the index.
 */
#include "ui/UiComboBox.h"

#include "data/ResourceManager.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ListView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "ui/UiAssert.h"

#include <new>
#include <utility>

namespace {

std::string withSpreadMark(const std::string& text) {
    return text + " " + ResourceManager::GetUiString("UI_COMBO_BOX_SPREAD_CHAR");
}

} // namespace

UiComboBox* UiComboBox::create(engine::ui::Widget* widget) {
    auto* box = new (std::nothrow) UiComboBox();
    if (box == nullptr) {
        return nullptr;
    }
    box->autorelease();
    // Held, so that the box can take its click listener back whichever of the two goes first.
    box->m_Root = widget;
    widget->retain();
    box->m_SelectedLabel = widget->getChildByName<engine::ui::Text>("text_selected");
    box->m_Background = widget->getChildByName<engine::ui::ImageView>("img_combo_bg");
    box->m_ItemList = widget->getChildByName<engine::ui::ListView>("list_spread_menu");
    UI_ASSERT(box->m_SelectedLabel != nullptr && box->m_Background != nullptr && box->m_ItemList != nullptr,
              "combo box layout without its parts");
    widget->setTouchEnabled(true);
    widget->addClickEventListener([box](engine::Ref*) { box->Toggle(); });
    if (box->m_Background != nullptr) {
        // A click anywhere outside the list closes it.
        engine::ui::Layout* catcher = engine::ui::Layout::create();
        const engine::Size window = engine::Director::getInstance()->getWinSize();
        catcher->setContentSize(window);
        catcher->setTouchEnabled(true);
        catcher->setSwallowTouches(true);
        // The catcher is a child of the background, so the window's corner is converted into the
        // background's coordinates to make it cover the whole window.
        catcher->setPosition(box->m_Background->convertToNodeSpace(engine::Vec2(0, 0)));
        catcher->addClickEventListener([box](engine::Ref*) { box->CloseComboBox(); });
        // Being a child, it is shown and hidden with the background, so it catches clicks just
        // while the list is open.
        box->m_Background->addChild(catcher, -1);
    }
    if (box->m_ItemList != nullptr) {
        box->m_ItemList->setScrollBarEnabled(false);
        // The list itself need not scroll, as Init sizes the background to fit every row.
        box->m_ItemList->setTouchEnabled(false);
    }
    return box;
}

UiComboBox::~UiComboBox() {
    if (m_Root != nullptr) {
        // The listener captures the box as a raw pointer and must go before the root is released.
        m_Root->addClickEventListener(nullptr);
        m_Root->release();
    }
}

void UiComboBox::Init(SelectCallback callback, const std::vector<std::string>& items, engine::Size margin) {
    UI_ASSERT(!m_IsInitialized, "combo box initialised twice");
    m_Callback = std::move(callback);
    engine::ui::Widget* model = m_ItemList->getItem(0);
    UI_ASSERT(model != nullptr, "combo box list without an item to copy");
    if (model == nullptr) {
        return;
    }
    engine::ui::Widget* templateItem = model->clone();
    // The copy has to outlast the clearing of the list and the loop below; it is released after
    // the last row is made.
    templateItem->retain();
    m_ItemList->removeAllItems();
    m_ItemWidgets.clear();
    m_ItemLabels.clear();
    m_Items.clear();
    const engine::Size itemSize = templateItem->getContentSize();
    // Rows of 200 by 40 with a margin of 10 by 20 and three items give a background of 210 by 140.
    m_Background->setContentSize(
        engine::Size(itemSize.width + margin.width, margin.height + itemSize.height * float(items.size())));
    for (size_t i = 0; i < items.size(); ++i) {
        engine::ui::Widget* item = templateItem->clone();
        const int index = int(i);
        item->setTouchEnabled(true);
        item->addClickEventListener([this, index](engine::Ref*) { Select(index); });
        auto* label = item->getChildByName<engine::ui::Text>("text");
        if (label != nullptr) {
            label->setString(items[i]);
        }
        m_ItemList->pushBackCustomItem(item);
        m_Items[index] = items[i];
        m_ItemWidgets.push_back(item);
        // A row without a label still adds a null entry, keeping positions here equal to item
        // indices.
        m_ItemLabels.push_back(label);
    }
    templateItem->release();
    m_SelectedIndex = 0;
    if (!items.empty()) {
        m_SelectedLabel->setString(withSpreadMark(items[0]));
    }
    m_IsInitialized = true;
    // Comes after the flag is set, because CloseComboBox checks it.
    CloseComboBox();
}

void UiComboBox::CloseComboBox() {
    UI_ASSERT(m_IsInitialized, "combo box used before Init");
    if (m_Background != nullptr) {
        m_Background->setVisible(false);
    }
    if (m_ItemList != nullptr) {
        m_ItemList->setVisible(false);
    }
}

void UiComboBox::Toggle() {
    UI_ASSERT(m_IsInitialized, "combo box used before Init");
    // The background's visibility is the record of whether the list is open.
    if (m_Background->isVisible()) {
        CloseComboBox();
        return;
    }
    m_Background->setVisible(true);
    m_ItemList->setVisible(true);
}

void UiComboBox::Select(int index) {
    CloseComboBox();
    // Picking the current item again only closes the list. Init selects index 0 without a report,
    // so a first click on the first item is silent too.
    if (index == m_SelectedIndex) {
        return;
    }
    m_SelectedIndex = index;
    m_SelectedLabel->setString(withSpreadMark(m_Items[index]));
    // Runs last, so the callback already sees the list closed and GetSelectedIndex returning the
    // new index.
    if (m_Callback) {
        m_Callback(index);
    }
}
