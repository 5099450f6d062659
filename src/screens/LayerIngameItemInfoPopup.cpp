/*
 * Fills one group of the layout for each paid in-game item with the icon from its shop row and a
 * description from the UI strings, all during setup. After that the popup only opens and closes:
 * each animation runs behind a blocker of the same name, and the end of "close" hides the popup.
 */
#include "screens/LayerIngameItemInfoPopup.h"

#include "data/DataShop.h"
#include "data/DataShopList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "screens/ScreenTypes.h"
#include "ui/UiAssert.h"
#include "ui/UiCloseButton.h"
#include "ui/UiTextMultiColor.h"

namespace {
// Bounds the index that picks the layout group, the shop row and the description text together.
// Raising it requires all three for the new index.
constexpr int kPaidItemCount = 2;
}

LayerIngameItemInfoPopup* LayerIngameItemInfoPopup::create() {
    return createAndInit<LayerIngameItemInfoPopup>();
}

LayerIngameItemInfoPopup::LayerIngameItemInfoPopup() {
    m_CsbPath = "stage_list/item_info_popup.csb";
    m_HasTimeline = true;
}

LayerIngameItemInfoPopup::~LayerIngameItemInfoPopup() = default;

void LayerIngameItemInfoPopup::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    engine::Node* closeNode = root->getChildByName("csb_btn_close");
    UI_ASSERT(closeNode != nullptr, "csb_btn_close is missing");
    if (closeNode != nullptr) {
        m_CloseButton = UiCloseButton::create(closeNode);
        m_CloseButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    for (int i = 0; i < kPaidItemCount; ++i) {
        engine::Node* group = root->getChildByName(formatA("node_item_%d", i));
        UI_ASSERT(group != nullptr, "an item group is missing");
        if (group == nullptr) {
            continue;
        }
        // The same index is used throughout: item 1 fills node_item_1 from shop row 1 and takes
        // its text from INGAME_ITEM_DESC_1.
        std::shared_ptr<DataShop> row =
            ResourceManager::getInstance()->m_DataShopList->getShopData(SHOP_TYPE_PAID_INGAME_ITEM, i);
        UI_ASSERT(row != nullptr, "no shop row of a paid in-game item");
        auto* icon = group->getChildByName<engine::ui::ImageView>("img_item_icon");
        // Without a shop row or an image node the icon is left as the layout has it, and the
        // description is still set.
        if (row != nullptr && icon != nullptr) {
            icon->loadTexture(row->itemIcon.AsStdString());
        }
        if (auto* desc = group->getChildByName<engine::ui::Text>("text_desc")) {
            UiTextMultiColor::create(desc)->SetString(
                ResourceManager::GetUiString(formatA("INGAME_ITEM_DESC_%d", i)));
        }
    }
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

bool LayerIngameItemInfoPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                          const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    }
    return false;
}

void LayerIngameItemInfoPopup::OnEnter() {
    LayerBase::OnEnter();
    // Closing leaves the "close" blocker up, so it has to be lowered when the popup is entered
    // again, or the close button could not be tapped.
    SetTouchBlockerVisible(false, "close");
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerIngameItemInfoPopup::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    } else if (name == "close") {
        closePopup();
    }
}

void LayerIngameItemInfoPopup::onButtonClose() {
    // Blocks further taps while the popup closes, so a second tap cannot start the animation
    // again.
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

// Reached from OnAniEnded when "close" has finished, so calling it directly would skip the
// animation.
void LayerIngameItemInfoPopup::closePopup() {
    HidePopup(this, true);
}
