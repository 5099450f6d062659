/*
 * Runs a popup that asks for one line of text. SetupLayoutScene runs first: it binds the buttons,
 * looks up the labels and groups, and builds the edit box over the layout's drawn field. Show then
 * stores the OK callback, sets the length limit and hint, fills in the caption and message from
 * the popup table and empties the field. OK calls the stored callback and hides the popup, while
 * close and cancel only hide it. GetString and GetNumber read the box as it stands at the moment
 * of the call.
 */
#include "ui/LayerCommonInputPopup.h"

#include "data/DataPopup.h"
#include "data/DataPopupList.h"
#include "data/ResourceManager.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/widgets/Text.h"
#include "framework/util/String.h"
#include "ui/LayerCommonPopup.h"

#include <string>
#include <utility>

namespace {

// ShowPopup and HidePopup are given the same name, so the popup that is hidden is the one that was
// shown.
constexpr const char* kLayerName = "LayerCommonInputPopup";
constexpr float kEditBoxWidth = 414.0f;
constexpr float kEditBoxHeight = 40.0f;

// The table's hint names the allowed length with one "%d"; nothing else in it is a format.
std::string lengthHint(int maxLength) {
    std::string hint = ResourceManager::GetUiString("UI_CHAT_INPUT_EXPLAIN");
    // With a limit of 12, a hint "up to %d letters" becomes "up to 12 letters". A hint without
    // "%d" is returned unchanged.
    const size_t at = hint.find("%d");
    if (at != std::string::npos) {
        hint.replace(at, 2, std::to_string(maxLength));
    }
    return hint;
}

// A name that the lookup does not find is skipped, so a layout may lack a button. The action is
// moved into the listener, which owns it from then on.
void bindClick(engine::Node* root, const char* name, std::function<void()> action) {
    if (auto* widget = root->getChildByName<engine::ui::Widget>(name)) {
        widget->addClickEventListener([action = std::move(action)](engine::Ref*) { action(); });
    }
}

} // namespace

LayerCommonInputPopup::LayerCommonInputPopup() {
    m_CsbPath = "common/popup/textfield_popup.csb";
    m_HasTimeline = true;
    m_AutoPlay = true;
    m_Loop = false;
}

LayerCommonInputPopup::~LayerCommonInputPopup() = default;

LayerCommonInputPopup* LayerCommonInputPopup::create() {
    return createAndInit<LayerCommonInputPopup>();
}

void LayerCommonInputPopup::SetupLayoutScene() {
    bindClick(this, "closeBtn", [this] { OnCloseClick(); });
    bindClick(this, "okBtn0", [this] { OnOkClick(); });
    // The pair of the OK-and-cancel form answers as the OK and the close button do.
    bindClick(this, "okBtn1", [this] { OnOkClick(); });
    bindClick(this, "cancelBtn", [this] { OnCloseClick(); });

    m_TitleLabel = getChildByName<engine::ui::Text>("Text_Title");
    m_ContentLabel = getChildByName<engine::ui::Text>("Text_Content");
    m_OnlyOkGroup = getChildByName("onlyOk");
    m_OkCancelGroup = getChildByName("okCancel");
    CreateEditBox();
    setVisible(false);
}

void LayerCommonInputPopup::CreateEditBox() {
    // Without this holder no box is made and m_EditBox stays null, which is why its other users
    // test it first.
    engine::Node* holder = getChildByName("Image_1");
    if (holder == nullptr) {
        return;
    }
    // The layout draws the field; the box keeps its background only to take the field's size.
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("SceneChatting/Image/img_textbox.png");
    if (background != nullptr) {
        background->setVisible(false);
    }
    m_EditBox = engine::ui::EditBox::create(engine::Size(kEditBoxWidth, kEditBoxHeight), background);
    if (m_EditBox == nullptr) {
        return;
    }
    if (engine::Node* field = getChildByName("Image_5")) {
        // The position is copied without conversion, so it fits only while the field's parent and
        // the holder share one coordinate space.
        m_EditBox->setPosition(field->getPosition());
    }
    m_EditBox->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // This limit holds only until Show sets its own.
    m_EditBox->setMaxLength(kDefaultMaxLength);
    if (auto* font = getChildByName<engine::ui::Text>("edit_box_font_info")) {
        // A label's letters show its text colour tinted by the node's colour, which is where the layout
        // puts it.
        const engine::Color4B letters = font->getTextColor();
        const engine::Color3B tint = font->getColor();
        // Each channel is scaled by the tint out of 255 in integer arithmetic: a letter value of
        // 200 under a tint of 128 gives 25600 / 255 = 100, and a tint of 255 leaves it at 200.
        const engine::Color3B rgb(static_cast<uint8_t>(letters.r * tint.r / 255),
                                  static_cast<uint8_t>(letters.g * tint.g / 255),
                                  static_cast<uint8_t>(letters.b * tint.b / 255));
        m_EditBox->setFontName(font->getFontName());
        // The double cast drops the fraction, so a size of 22.5 becomes 22.
        m_EditBox->setFontSize(static_cast<float>(static_cast<int>(font->getFontSize())));
        m_EditBox->setFontColor(rgb);
        m_EditBox->setPlaceholderFontName(font->getFontName());
        m_EditBox->setPlaceholderFontSize(static_cast<float>(static_cast<int>(font->getFontSize())));
        m_EditBox->setPlaceholderFontColor(rgb);
    }
    m_EditBox->setInputMode(engine::ui::EditBox::InputMode::SINGLE_LINE);
    m_EditBox->setInputFlag(engine::ui::EditBox::InputFlag::SENSITIVE);
    m_EditBox->setReturnType(engine::ui::EditBox::KeyboardReturnType::DONE);
    m_EditBox->setDelegate(this);
    m_EditBox->setName("edit_box");
    holder->addChild(m_EditBox);
}

void LayerCommonInputPopup::Show(const std::string& key, Callback okCallback, int maxLength) {
    Play(false);
    bindClick(this, "okBtn0", [this] { OnOkClick(); });
    // An earlier callback is replaced even by an empty one. With an empty one, OK just closes the
    // popup.
    m_OkCallback = std::move(okCallback);

    // A length of 0 or -5 becomes 20, while 12 stays 12. The limit and the hint both use the
    // corrected value, so they agree.
    m_MaxLength = maxLength < 1 ? kDefaultMaxLength : maxLength;
    if (m_EditBox != nullptr) {
        m_EditBox->setMaxLength(m_MaxLength);
        m_EditBox->setPlaceHolder(lengthHint(m_MaxLength));
    }

    std::shared_ptr<DataPopup> row = ResourceManager::getInstance()->m_DataPopupList->getData(key);
    if (m_ContentLabel != nullptr) {
        // With null arguments only the written line breaks are converted; a "%s" in the message
        // stays visible.
        m_ContentLabel->setString(LayerCommonPopup::FormatMessage(row->Message_g.AsStdString(), nullptr));
    }
    if (m_TitleLabel != nullptr) {
        m_TitleLabel->setString(row->Caption_g.AsStdString());
    }
    if (row->Type == "OKCANCEL") {
        setGroupVisible(m_OkCancelGroup, true);
        setGroupVisible(m_OnlyOkGroup, false);
    } else if (row->Type == "OK") {
        setGroupVisible(m_OnlyOkGroup, true);
    }

    if (m_EditBox != nullptr) {
        // The box is reused between showings, so the text of the previous one is removed here.
        m_EditBox->setText("");
    }
    LayerBase::ShowPopup(kLayerName, 0);
}

void LayerCommonInputPopup::setGroupVisible(engine::Node* group, bool visible) {
    if (group != nullptr) {
        group->setVisible(visible);
    }
}

int LayerCommonInputPopup::GetNumber() const {
    return Util::String(GetString()).AsInt();
}

std::string LayerCommonInputPopup::GetString() const {
    // Without a box the answer is an empty string, which looks the same to the caller as an empty
    // field.
    return m_EditBox != nullptr ? m_EditBox->getText() : std::string();
}

void LayerCommonInputPopup::OnOkClick() {
    // The callback runs before the popup is hidden and while the field still holds the text, so it
    // can call GetString or GetNumber. It gets null as its sender, not the button.
    if (m_OkCallback) {
        m_OkCallback(nullptr);
    }
    LayerBase::HidePopup(kLayerName, false);
}

void LayerCommonInputPopup::OnCloseClick() {
    // The OK callback is not called here, though it stays stored until the next Show.
    LayerBase::HidePopup(kLayerName, false);
}
