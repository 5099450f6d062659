/*
 * Writes a title and a text into a popup and takes it through its opening and closing clips.
 * SetupLayoutScene has to run before SetData, since it makes the text objects that SetData writes
 * to. OnEnter plays the opening clip with touches blocked, and OnAniEnded lifts that blocker when
 * the clip ends. The close button goes through OnBtnClick to onButtonClose, which plays the
 * closing clip, and the popup is hidden when the end of that clip is reported.
 */
#include "screens/LayerSimpleInfoPopup.h"

#include "data/ResourceManager.h"
#include "engine/widgets/Text.h"
#include "ui/UiAssert.h"
#include "ui/UiCloseButton.h"
#include "ui/UiTextMultiColor.h"

namespace {

// The text of `textKey` when given, else the UI string under `keyKey`; false with neither.
bool readText(LayerBase::ArgumentMap* arguments, const std::string& textKey, const std::string& keyKey,
              std::string& out) {
    if (arguments == nullptr) {
        return false;
    }
    // The presence of the entry decides, not its contents: an empty "title" still wins over a
    // "title_key" given beside it. `out` is written only when the result is true.
    if (auto text = arguments->find(textKey); text != arguments->end()) {
        out = text->second.GetString();
        return true;
    }
    if (auto key = arguments->find(keyKey); key != arguments->end()) {
        out = ResourceManager::GetUiString(key->second.GetString());
        return true;
    }
    return false;
}

} // namespace

LayerSimpleInfoPopup* LayerSimpleInfoPopup::create() {
    return createAndInit<LayerSimpleInfoPopup>();
}

LayerSimpleInfoPopup::LayerSimpleInfoPopup() {
    m_CsbPath = "common/popup/simple_info_popup.csb";
    m_HasTimeline = true;
}

LayerSimpleInfoPopup::~LayerSimpleInfoPopup() = default;

void LayerSimpleInfoPopup::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    engine::Node* closeNode = root->getChildByName("csb_btn_close");
    UI_ASSERT(closeNode != nullptr, "csb_btn_close is missing");
    if (closeNode != nullptr) {
        m_CloseButton = UiCloseButton::create(closeNode);
        // The click is sent through OnBtnClick, so LayerBase can take it before onButtonClose
        // runs.
        m_CloseButton->setClickCallback(
            this, [this](engine::Ref* sender) { OnBtnClick(sender, "close", engine::Value()); });
    }
    auto* title = root->getChildByName<engine::ui::Text>("text_title");
    auto* info = root->getChildByName<engine::ui::Text>("text_info");
    UI_ASSERT(title != nullptr && info != nullptr, "text_title or text_info is missing");
    if (title != nullptr) {
        m_TitleText = UiTextMultiColor::create(title);
    }
    if (info != nullptr) {
        m_InfoText = UiTextMultiColor::create(info);
    }
    // OnAniEnded waits for these clip names. Without the end of "show" the opening blocker would
    // stay up, and without the end of "close" nothing would hide the popup after its button is
    // pressed.
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
}

void LayerSimpleInfoPopup::SetData(ArgumentMap* arguments) {
    std::string text;
    if (readText(arguments, "title", "title_key", text)) {
        if (m_TitleText != nullptr) {
            m_TitleText->SetString(text);
        }
    } else {
        UI_ASSERT(false, "neither title nor title_key");
    }
    if (readText(arguments, "info", "info_key", text)) {
        if (m_InfoText != nullptr) {
            m_InfoText->SetString(text);
        }
    } else {
        UI_ASSERT(false, "neither info nor info_key");
    }
}

bool LayerSimpleInfoPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                      const engine::Value& value) {
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "close") {
        onButtonClose();
    }
    return false;
}

void LayerSimpleInfoPopup::OnEnter() {
    LayerBase::OnEnter();
    // onButtonClose raises the "close" blocker and nothing else in this class lifts it, so a popup
    // entered again must clear it here.
    SetTouchBlockerVisible(false, "close");
    SetTouchBlockerVisible(true, "show");
    Play("show", false);
}

void LayerSimpleInfoPopup::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name == "show") {
        SetTouchBlockerVisible(false, "show");
    } else if (name == "close") {
        closePopup();
    }
}

void LayerSimpleInfoPopup::onButtonClose() {
    SetTouchBlockerVisible(true, "close");
    Play("close", false);
}

void LayerSimpleInfoPopup::closePopup() {
    HidePopup(this, true);
}
