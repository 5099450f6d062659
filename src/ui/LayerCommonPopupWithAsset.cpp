/*
 * Shows a table message together with one or two asset amounts, on the layout that
 * LayerCommonPopup also uses. SetupLayoutScene binds the buttons, finds the nodes and registers
 * each icon with its amount for centring, so it has to run before the other calls. Show fills in
 * the texts and chooses the buttons, while SetAssetInfo separately fills in the amounts and
 * chooses the asset group. A click calls the matching callback at once and then hides the popup,
 * with no closing animation between.
 */
#include "ui/LayerCommonPopupWithAsset.h"

#include "app/UtilManager.h"
#include "data/DataPopup.h"
#include "data/DataPopupList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/Text.h"
#include "ui/LayerCommonPopup.h"
#include "ui/UiTextMultiColor.h"

#include <utility>

namespace {

constexpr const char* kLayerName = "LayerCommonPopupWithAsset";

// The buttons of the shared layout are embedded long buttons; their inner button takes the click.
engine::ui::Widget* innerButton(engine::Node* root, const char* name) {
    // The result is null when either the holder or its inner button is not found, so callers test
    // it before use.
    engine::Node* holder = root->getChildByName(name);
    return holder != nullptr ? holder->getChildByName<engine::ui::Widget>("btn_play") : nullptr;
}

void setButtonText(engine::Node* root, const char* name, const std::string& text) {
    // A missing holder or label is passed over without effect.
    engine::Node* holder = root->getChildByName(name);
    if (auto* label = holder != nullptr ? holder->getChildByName<engine::ui::Text>("text") : nullptr) {
        label->setString(text);
    }
}

void setVisibleIfAny(engine::Node* node, bool visible) {
    if (node != nullptr) {
        node->setVisible(visible);
    }
}

std::string withCommas(int amount) {
    // The converter writes its result into its second argument, hence the local string.
    std::string text;
    CSingletonBase<UtilManager>::getInstance()->ConvertNumberToStringWithComma(amount, text);
    return text;
}

} // namespace

LayerCommonPopupWithAsset::LayerCommonPopupWithAsset() {
    m_CsbPath = "common/popup/common_popup.csb";
    m_HasTimeline = true;
}

LayerCommonPopupWithAsset::~LayerCommonPopupWithAsset() = default;

LayerCommonPopupWithAsset* LayerCommonPopupWithAsset::create() {
    return createAndInit<LayerCommonPopupWithAsset>();
}

void LayerCommonPopupWithAsset::SetupLayoutScene() {
    // The table pairs each holder's name with the method its click runs; a further button needs
    // only a row here.
    const std::pair<const char*, void (LayerCommonPopupWithAsset::*)()> buttons[] = {
        {"okBtn0", &LayerCommonPopupWithAsset::OnOnlyOkClick},
        {"okBtn1", &LayerCommonPopupWithAsset::OnButtonOk},
        {"cancelBtn", &LayerCommonPopupWithAsset::OnButtonCancel},
    };
    for (const auto& [name, action] : buttons) {
        if (engine::ui::Widget* button = innerButton(this, name)) {
            // The init-capture copies the method pointer into the listener, which outlives the
            // loop. It is also needed because C++17 does not allow a structured binding to be
            // captured by its plain name.
            button->addClickEventListener([this, action = action](engine::Ref*) { (this->*action)(); });
        }
    }
    // The shared layout's buttons carry no text of their own.
    setButtonText(this, "okBtn0", ResourceManager::GetUiString("UI_OK"));
    setButtonText(this, "okBtn1", ResourceManager::GetUiString("UI_OK"));
    setButtonText(this, "cancelBtn", ResourceManager::GetUiString("UI_CANCEL"));
    // This variant closes only by its buttons.
    setVisibleIfAny(getChildByName("csb_btn_close"), false);

    m_TitleLabel = getChildByName<engine::ui::Text>("text_title");
    m_InfoText = UiTextMultiColor::create(getChildByName<engine::ui::Text>("text_info"));
    m_OnlyOkGroup = getChildByName("onlyOk");
    m_OkCancelGroup = getChildByName("okCancel");
    m_SingleAssetGroup = getChildByName("img_asset_1");
    m_SingleAssetIcon = getChildByName("img_asset_type");
    m_SingleAssetAmount = getChildByName<engine::ui::Text>("text_asset_amount");
    m_DoubleAssetGroup = getChildByName("img_asset_2");
    m_DoubleAssetIcon0 = getChildByName("img_asset_type_0");
    m_DoubleAssetAmount0 = getChildByName<engine::ui::Text>("text_asset_amount_0");
    m_DoubleAssetIcon1 = getChildByName("img_asset_type_1");
    m_DoubleAssetAmount1 = getChildByName<engine::ui::Text>("text_asset_amount_1");

    // The keys tie each icon to its amount, and SetAssetInfo passes the same keys to centre the
    // pairs. A key changed here must be changed there too.
    RegisterTwoNodesForArrangement("asset", m_SingleAssetIcon, m_SingleAssetAmount, false);
    RegisterTwoNodesForArrangement("asset1", m_DoubleAssetIcon0, m_DoubleAssetAmount0, false);
    RegisterTwoNodesForArrangement("asset2", m_DoubleAssetIcon1, m_DoubleAssetAmount1, false);
    setVisible(false);
}

// The asset groups are not touched here. They keep what the last SetAssetInfo gave them, so a
// caller with new amounts has to call both methods.
void LayerCommonPopupWithAsset::Show(const std::string& key, Callback okCallback, Callback cancelCallback,
                                     Arguments* args) {
    Play("show", false);
    m_OkCallback = std::move(okCallback);
    m_CancelCallback = std::move(cancelCallback);

    std::shared_ptr<DataPopup> row = ResourceManager::getInstance()->m_DataPopupList->getData(key);
    if (m_InfoText != nullptr) {
        // The shared formatter applies the same rules as in the plain popup: arguments fill each
        // "%s" in turn, and null arguments leave them standing.
        m_InfoText->SetString(LayerCommonPopup::FormatMessage(row->Message_g.AsStdString(), args));
    }
    if (m_TitleLabel != nullptr) {
        m_TitleLabel->setString(row->Caption_g.AsStdString());
    }
    // The type is compared whole, whereas LayerCommonPopup looks for parts. A type with something
    // added, such as "OK_CLOSE", matches no branch here and leaves both groups as they were.
    if (row->Type == "OKCANCEL") {
        setVisibleIfAny(m_OkCancelGroup, true);
        setVisibleIfAny(m_OnlyOkGroup, false);
    } else if (row->Type == "OK") {
        setVisibleIfAny(m_OkCancelGroup, false);
        setVisibleIfAny(m_OnlyOkGroup, true);
    } else if (row->Type == "HIDEALL") {
        setVisibleIfAny(m_OkCancelGroup, false);
        setVisibleIfAny(m_OnlyOkGroup, false);
    }
    LayerBase::ShowPopup(kLayerName, 0);
}

void LayerCommonPopupWithAsset::SetAssetInfo(int, int amount1, int type2, int amount2) {
    // The types choose only the form; the icons are the layout's.
    if (type2 >= 0) {
        if (m_DoubleAssetAmount0 != nullptr) {
            m_DoubleAssetAmount0->setString(withCommas(amount1));
        }
        if (m_DoubleAssetAmount1 != nullptr) {
            m_DoubleAssetAmount1->setString(withCommas(amount2));
        }
        // Centring comes after the texts are set, because a new amount can change the width of its
        // label.
        ArrangeTwoNodesToCenter("asset1");
        ArrangeTwoNodesToCenter("asset2");
        // Both groups are set on each call, so a popup reused in the other form does not show the
        // two together.
        setVisibleIfAny(m_DoubleAssetGroup, true);
        setVisibleIfAny(m_SingleAssetGroup, false);
        return;
    }
    if (m_SingleAssetAmount != nullptr) {
        m_SingleAssetAmount->setString(withCommas(amount1));
    }
    ArrangeTwoNodesToCenter("asset");
    setVisibleIfAny(m_SingleAssetGroup, true);
    setVisibleIfAny(m_DoubleAssetGroup, false);
}

void LayerCommonPopupWithAsset::OnOnlyOkClick() {
    OnButtonOk();
}

void LayerCommonPopupWithAsset::OnButtonOk() {
    // The callback runs while the popup is still up, and it gets null as its sender. An empty
    // callback is allowed, and the button then only hides the popup.
    if (m_OkCallback) {
        m_OkCallback(nullptr);
    }
    LayerBase::HidePopup(kLayerName, false);
}

void LayerCommonPopupWithAsset::OnButtonCancel() {
    // Cancelling follows the same order as OK: first the callback, if there is one, then the hide.
    if (m_CancelCallback) {
        m_CancelCallback(nullptr);
    }
    LayerBase::HidePopup(kLayerName, false);
}
