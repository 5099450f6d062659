/*
 * Binds to the named children of a layout node and fills them from one row of the item table.
 * create() looks the children up once; setData() then fetches the row, sets the count, picture and
 * name, and applies the display flags, so flags such as the name's visibility have to be set
 * before it. Clicks on the touch area go through onClick() to the stored callback. The child
 * pointers are not owned, so the layout has to stay alive while the icon is in use.
 */
#include "ui/ItemIcon.h"

#include "app/CEnv.h"
#include "app/CSoundManager.h"
#include "app/GameStop.h"
#include "data/DataItemList.h"
#include "data/ResourceManager.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/Widget.h"
#include "framework/util/StringUtil.h"
#include "ui/UiAssert.h"
#include "ui/UiUtil.h"

#include <utility>

namespace {

// Counted items (coins, tickets and the like) and the paid in-game items.
bool isShownItemType(int type) {
    return type == 10 || type == 11 || type == 12 || type == 1000;
}

} // namespace

std::shared_ptr<ItemIcon> ItemIcon::create(engine::Node* node) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<ItemIcon> icon(new ItemIcon());
    icon->m_Node = node;
    icon->m_IconImage = node->getChildByName<engine::ui::ImageView>("img_item_icon");
    icon->m_TouchBox = node->getChildByName<engine::ui::Widget>("touch_box");
    icon->m_Background = node->getChildByName("img_bg");
    icon->m_CountLabel = node->getChildByName<engine::ui::Text>("text_count");
    icon->m_NameLabel = node->getChildByName<engine::ui::Text>("text_name");
    if (icon->m_TouchBox != nullptr) {
        icon->m_TouchBox->setTouchEnabled(true);
        // Touches are passed on to what lies beneath, so that an icon doesn't block, for example,
        // a list that is being dragged.
        icon->m_TouchBox->setSwallowTouches(false);
        // The listener holds a plain pointer, which does not keep the icon alive; the destructor
        // therefore has to clear it. The caller must keep the returned pointer for clicks to work.
        icon->m_TouchBox->addClickEventListener([raw = icon.get()](engine::Ref*) { raw->onClick(); });
    }
    return icon;
}

ItemIcon::~ItemIcon() {
    // The touch area stays in the layer's tree after this object is gone.
    if (m_TouchBox != nullptr) {
        m_TouchBox->addClickEventListener(nullptr);
    }
}

void ItemIcon::setData(int index, int count) {
    setData(index, count, 0);
}

void ItemIcon::setData(int index, int count, int) {
    setItemDataByIndex(index);
    // After a failed lookup m_Item is still null or the previous item, and this test keeps that
    // old row from being shown under the new index.
    if (m_Item == nullptr || m_Item->itemIndex != index) {
        return; // the game is stopping
    }
    // Has to come before the count's visibility is decided below, because it turns the count label
    // on.
    setSpecificItemType(m_Item->itemType);
    m_CountLabel->setString("x" + UiUtil::convertNumberToStringWithComma(count < 1 ? 0 : count));
    if (m_CountMode == COUNT_MODE_HIDDEN) {
        m_CountLabel->setVisible(false);
    } else {
        // With the default settings a count of 0 hides the label; with hideZero off it shows "x0".
        // Negative counts are treated as 0.
        m_CountLabel->setVisible(count >= 1 || !m_HideZero);
    }
    // A hidden picture isn't loaded, so one that is made visible later needs another setData().
    if (m_IconImage->isVisible()) {
        m_IconImage->loadTexture(m_Item->itemIcon.AsStdString());
    }
    if (m_IsNameVisible) {
        m_NameLabel->setString(m_Item->itemName_g.AsStdString());
        m_NameLabel->setVisible(true);
    } else {
        m_NameLabel->setVisible(false);
    }
}

void ItemIcon::setItemDataByIndex(int index) {
    // The same index keeps the row it already has and saves the lookup.
    if (m_Item != nullptr && m_Item->itemIndex == index) {
        return;
    }
    const auto& items = CSingletonBase<ResourceManager>::getInstance()->m_DataItemList;
    std::shared_ptr<DataItem> row = items != nullptr ? items->getData(index) : nullptr;
    if (row == nullptr) {
        GameStop::Stop(formatA("the item table has no item %d", index));
        return;
    }
    m_Item = std::move(row);
}

void ItemIcon::setSpecificItemType(int itemType) {
    // Returns early so that filling in data doesn't bring back the background that showIconOnly()
    // hid.
    if (m_IsIconOnly) {
        return;
    }
    UI_ASSERT(isShownItemType(itemType), "unexpected item type for an icon");
    m_Background->setVisible(true);
    m_CountLabel->setVisible(true);
}

void ItemIcon::setItemCountVisibleMode(bool shown, bool hideZero) {
    m_CountMode = shown ? COUNT_MODE_SHOWN : COUNT_MODE_HIDDEN;
    m_HideZero = hideZero;
}

void ItemIcon::showIconOnly() {
    m_IsIconOnly = true;
    m_Background->setVisible(false);
    m_CountLabel->setVisible(false);
    m_NameLabel->setVisible(false);
}

void ItemIcon::setClickCallback(LayerBase* owner, ClickCallback callback) {
    m_Owner = owner;
    m_ClickCallback = std::move(callback);
}

void ItemIcon::setTouchEnabled(bool enabled) {
    m_TouchBox->setTouchEnabled(enabled);
}

engine::Size ItemIcon::getLayerSize() const {
    return m_Background->getContentSize();
}

void ItemIcon::onClick() {
    // Without a callback the click is silent as well: the sound plays only when something will
    // handle the click.
    if (!m_ClickCallback) {
        return;
    }
    if (CSoundManager* sound = CSingletonBase<CEnv>::getInstance()->getSoundManager()) {
        sound->playEffect("global_btn_effect.mp3", false, 1.0f);
    }
    m_ClickCallback(m_TouchBox);
}
