/*
 * Runs the toggle of a paid item: create loads the layout and looks up its parts, the setters fill
 * them, and a tap goes through onButton. The checked flag is the state that counts, and the
 * timeline, when there is one, only follows it. The owner can stop a tap at two points, in the
 * precheck or in the click callback, and the flag then stays as it was.
 */
#include "screens/PaidIngameItemIcon.h"

#include "app/CSoundManager.h"
#include "data/DataShop.h"
#include "data/ResourceManager.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "ui/UiAssert.h"
#include "ui/UiUtil.h"

#include <utility>

std::shared_ptr<PaidIngameItemIcon> PaidIngameItemIcon::create(engine::Node* node) {
    std::shared_ptr<PaidIngameItemIcon> icon(new PaidIngameItemIcon());
    // The layout has to be loaded first, since setupCsb reads its parts from GetNode().
    icon->loadCsb(node);
    icon->setupCsb();
    return icon;
}

// The nodes belong to the owner's layout and may be gone already; the owner drops the icon with its
// layout, so nothing can call back into it afterwards.
PaidIngameItemIcon::~PaidIngameItemIcon() = default;

void PaidIngameItemIcon::setupCsb() {
    engine::Node* node = GetNode();
    UI_ASSERT(node != nullptr, "no node for a paid item icon");
    if (node == nullptr) {
        return;
    }
    m_TouchBox = node->getChildByName<engine::ui::Widget>("img_touch_box");
    m_PriceGroup = node->getChildByName("node_price");
    m_PriceText = node->getChildByName<engine::ui::Text>("text_price");
    m_AmountGroup = node->getChildByName("node_amount");
    m_AmountText = node->getChildByName<engine::ui::Text>("text_amount");
    m_ItemIconImage = node->getChildByName<engine::ui::ImageView>("img_item_icon");
    if (m_TouchBox != nullptr) {
        // Touches also pass on to what lies beneath, so the icon does not block it.
        m_TouchBox->setSwallowTouches(false);
        m_TouchBox->addClickEventListener([this](engine::Ref* sender) { onButton(sender); });
    }
}

void PaidIngameItemIcon::setClickCallback(LayerBase* owner, ClickCallback click, PrecheckCallback precheck) {
    m_Owner = owner;
    m_ClickCallback = std::move(click);
    m_PrecheckCallback = std::move(precheck);
    if (m_Timeline != nullptr) {
        m_Timeline->setAnimationEndCallFunc("to_checked", [this] { onAniEnded("to_checked"); });
        m_Timeline->setAnimationEndCallFunc("to_not_checked", [this] { onAniEnded("to_not_checked"); });
    }
}

void PaidIngameItemIcon::setData(std::shared_ptr<DataShop> row) {
    if (row == nullptr) {
        return;
    }
    if (m_ItemIconImage != nullptr) {
        m_ItemIconImage->loadTexture(row->itemIcon.AsStdString());
    }
    if (m_PriceText != nullptr) {
        m_PriceText->setString(UiUtil::convertNumberToStringWithComma(row->cost));
    }
}

// Shows one of the two groups: an amount of 0 or less shows the price, 3 shows the count. The
// amount text is written in both cases.
void PaidIngameItemIcon::setItemAmount(int amount) {
    if (m_PriceGroup != nullptr) {
        m_PriceGroup->setVisible(amount < 1);
    }
    if (m_AmountGroup != nullptr) {
        m_AmountGroup->setVisible(amount > 0);
    }
    if (m_AmountText != nullptr) {
        const std::string count = UiUtil::convertNumberToStringWithComma(amount);
        // The count is passed as a C string, so the UI_ITEM_AMOUNT text needs a string
        // placeholder, not a number one.
        m_AmountText->setString(
            formatA(ResourceManager::GetUiString("UI_ITEM_AMOUNT").c_str(), count.c_str()));
    }
}

// Plays the resting look, while onButton plays the "to_" transitions. No callback is called.
void PaidIngameItemIcon::setChecked(bool checked) {
    m_IsChecked = checked;
    if (m_Timeline != nullptr) {
        m_Timeline->play(checked ? "checked" : "not_checked", false);
    }
}

// The sound comes first, so a refused tap is heard too. An empty precheck or click callback lets
// the tap through.
void PaidIngameItemIcon::onButton(engine::Ref* sender) {
    CSoundManager::getInstance()->playEffect("global_btn_effect.mp3", false, 1.0f);
    if (m_PrecheckCallback && !m_PrecheckCallback()) {
        return;
    }
    // During this call isChecked() still gives the state before the tap. A callback that calls
    // setChecked itself has to return true, or the flip below reverses what it set.
    if (m_ClickCallback && m_ClickCallback(sender)) {
        return;
    }
    m_IsChecked = !m_IsChecked;
    if (m_Timeline != nullptr) {
        m_Timeline->play(m_IsChecked ? "to_checked" : "to_not_checked", false);
    }
}

void PaidIngameItemIcon::onAniEnded(const std::string&) {}
