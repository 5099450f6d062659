/*
 * Shows a table message with buttons and delivers the answer in two stages. Show stores the
 * callbacks and the row, raises a touch blocker and plays "show"; OnAniEnded lowers the blocker
 * when that animation ends. A click reaches OnBtnClick, which only records the answer in m_Result
 * and plays "close". When "close" ends, OnAniEnded turns m_Result into the OK or the cancel path,
 * and RunCallbackAndHide calls the callback and hides the popup unless the callback has shown a
 * new message.
 */
#include "ui/LayerCommonPopup.h"

#include "app/UtilManager.h"
#include "data/DataPopup.h"
#include "data/DataPopupList.h"
#include "data/ResourceManager.h"
#include "engine/widgets/Text.h"
#include "ui/UiCloseButton.h"
#include "ui/UiCommonLongButton.h"
#include "ui/UiTextMultiColor.h"

#include <utility>

namespace {

constexpr const char* kLayerName = "LayerCommonPopup";
// The blocker is raised in Show and lowered in OnAniEnded under this one key; with different keys
// it would not be lifted.
constexpr const char* kShowBlocker = "show";

bool typeContains(const std::shared_ptr<DataPopup>& row, const char* part) {
    // A null row contains nothing, so a button event before the first Show finds no type to match.
    return row != nullptr &&
           CSingletonBase<UtilManager>::getInstance()->IsTextContained(row->Type, std::string(part));
}

} // namespace

LayerCommonPopup::LayerCommonPopup() {
    m_CsbPath = "common/popup/common_popup.csb";
    m_HasTimeline = true;
    m_IsTutorialInputLayer = true;
}

LayerCommonPopup::~LayerCommonPopup() = default;

LayerCommonPopup* LayerCommonPopup::create() {
    return createAndInit<LayerCommonPopup>();
}

std::string LayerCommonPopup::FormatMessage(std::string text, const Arguments* args) {
    if (args != nullptr) {
        // Each argument fills the next "%s" after the text put in so far, so that an argument that
        // itself holds "%s" is shown as it is.
        size_t from = 0;
        for (const std::string& arg : *args) {
            // "%s of %s" with the arguments "%s" and "5" gives "%s of 5": the first fill ends at
            // index 2, and the next search starts there.
            const size_t at = text.find("%s", from);
            if (at == std::string::npos) {
                break;
            }
            text.replace(at, 2, arg);
            from = at + arg.size();
        }
    }
    // The tables write a line break as a backslash and the letter n.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
        // Two characters shrink to one, so at now holds the real break and at + 1 is the first
        // character not yet searched.
        text.replace(at, 2, "\n");
    }
    return text;
}

void LayerCommonPopup::SetupLayoutScene() {
    m_OnlyOkButton = UiCommonLongButton::create(getChildByName("okBtn0"));
    m_OkButton = UiCommonLongButton::create(getChildByName("okBtn1"));
    m_CancelButton = UiCommonLongButton::create(getChildByName("cancelBtn"));
    m_CloseButton = UiCloseButton::create(getChildByName("csb_btn_close"));

    auto report = [this](const char* name) {
        // The lambda keeps the bare pointer, so the names passed to report must outlive the
        // buttons, as string literals do.
        return [this, name](engine::Ref* sender) { OnBtnClick(sender, name, engine::Value()); };
    };
    m_OnlyOkButton->setClickCallback(this, report("ok"));
    m_OkButton->setClickCallback(this, report("ok"));
    m_CancelButton->setClickCallback(this, report("cancel"));
    m_CloseButton->setClickCallback(this, report("close"));

    m_OnlyOkButton->setButtonText(ResourceManager::GetUiString("UI_OK"));
    m_OkButton->setButtonText(ResourceManager::GetUiString("UI_OK"));
    m_CancelButton->setButtonText(ResourceManager::GetUiString("UI_CANCEL"));

    m_TitleLabel = getChildByName<engine::ui::Text>("text_title");
    m_InfoText = UiTextMultiColor::create(getChildByName<engine::ui::Text>("text_info"));
    m_OnlyOkGroup = getChildByName("onlyOk");
    m_OkCancelGroup = getChildByName("okCancel");

    // Both ends matter to OnAniEnded: the end of "show" frees the buttons, and the end of "close"
    // delivers the answer.
    SetAnimationEndCallFunc("show", this, "");
    SetAnimationEndCallFunc("close", this, "");
    setVisible(false);
}

void LayerCommonPopup::Show(const std::string& key, Arguments* args, const std::string& okTextKey,
                            const std::string& cancelTextKey) {
    // The empty callbacks are passed on purpose: they overwrite those of an earlier showing, which
    // would otherwise run for this message.
    Show(key, Callback(), Callback(), args, okTextKey, cancelTextKey);
}

void LayerCommonPopup::Show(const std::string& key, Callback okCallback, Arguments* args,
                            const std::string& okTextKey, const std::string& cancelTextKey) {
    Show(key, std::move(okCallback), Callback(), args, okTextKey, cancelTextKey);
}

void LayerCommonPopup::Show(const std::string& key, Callback okCallback, Callback cancelCallback,
                            Arguments* args, const std::string& okTextKey, const std::string& cancelTextKey) {
    // RunCallbackAndHide compares this count before and after a callback, so each showing has to
    // change it. The other two overloads end up here and are counted once.
    ++m_ShowCount;
    // Until "show" has ended the buttons are dead and the back key is refused.
    SetTouchBlockerVisible(true, kShowBlocker);
    Play("show", false);

    m_OkCallback = std::move(okCallback);
    m_CancelCallback = std::move(cancelCallback);

    // The row is kept as a member because its type is needed after Show returns: by the close
    // button and again at the end of the "close" animation.
    m_PopupData = ResourceManager::getInstance()->m_DataPopupList->getData(key);
    if (m_InfoText != nullptr) {
        m_InfoText->SetString(FormatMessage(m_PopupData->Message_g.AsStdString(), args));
    }
    if (m_TitleLabel != nullptr) {
        m_TitleLabel->setString(m_PopupData->Caption_g.AsStdString());
    }
    ShowButtons(okTextKey, cancelTextKey);
    LayerBase::ShowPopup(kLayerName, 0);
}

void LayerCommonPopup::ShowButtons(const std::string& okTextKey, const std::string& cancelTextKey) {
    // "OKCANCEL" holds "OK", so the pair is tested first.
    if (typeContains(m_PopupData, "OKCANCEL")) {
        setGroupVisible(m_OkCancelGroup, true);
        setGroupVisible(m_OnlyOkGroup, false);
        m_OkButton->setButtonText(ResourceManager::GetUiString(okTextKey));
        m_CancelButton->setButtonText(ResourceManager::GetUiString(cancelTextKey));
    } else if (typeContains(m_PopupData, "OK")) {
        setGroupVisible(m_OkCancelGroup, false);
        setGroupVisible(m_OnlyOkGroup, true);
        m_OnlyOkButton->setButtonText(ResourceManager::GetUiString(okTextKey));
    } else if (typeContains(m_PopupData, "HIDEALL")) {
        setGroupVisible(m_OkCancelGroup, false);
        setGroupVisible(m_OnlyOkGroup, false);
    }
    if (engine::Node* close = m_CloseButton->GetNode()) {
        // The close button is chosen apart from the button set: a type "OK_CLOSE" shows the single
        // OK button and the close button, while a plain "OK" hides the latter.
        close->setVisible(typeContains(m_PopupData, "CLOSE"));
    }
}

void LayerCommonPopup::setGroupVisible(engine::Node* group, bool visible) {
    if (group != nullptr) {
        group->setVisible(visible);
    }
}

bool LayerCommonPopup::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                  const engine::Value& value) {
    // The base class sees the event first, and what it handles goes no further.
    if (LayerBase::OnBtnClick(sender, callbackName, value)) {
        return true;
    }
    if (callbackName == "ok") {
        // Nothing is called yet. The answer waits in m_Result until the "close" animation has
        // ended.
        m_Result = true;
        Play("close", false);
    } else if (callbackName == "cancel") {
        m_Result = false;
        Play("close", false);
    } else if (callbackName == "close") {
        // In this order: "OKCANCEL" holds "OK".
        if (typeContains(m_PopupData, "OKCANCEL")) { // NOLINT(bugprone-branch-clone)
            m_Result = false;
        } else if (typeContains(m_PopupData, "OK")) {
            m_Result = true;
        } else if (typeContains(m_PopupData, "HIDEALL")) {
            m_Result = false;
        } else {
            // A type without a button set gives the close button nothing to answer.
            return false;
        }
        Play("close", false);
    }
    return false;
}

void LayerCommonPopup::OnAniEnded(const std::string& callbackName) {
    LayerBase::OnAniEnded(callbackName);
    if (callbackName == "show") {
        SetTouchBlockerVisible(false, kShowBlocker);
    } else if (callbackName == "close") {
        // A type that is exactly "HIDEALL" hides without calling the cancel callback. One that
        // merely contains it, such as "HIDEALL_CLOSE", fails the equality test and goes through
        // OnButtonCancel.
        if (m_Result) {
            OnButtonOk();
        } else if (m_PopupData != nullptr && m_PopupData->Type == "HIDEALL") {
            LayerBase::HidePopup(kLayerName, false);
        } else {
            OnButtonCancel();
        }
    }
}

void LayerCommonPopup::OnButtonOk() {
    RunCallbackAndHide(m_OkCallback);
}

void LayerCommonPopup::OnButtonCancel() {
    RunCallbackAndHide(m_CancelCallback);
}

// The single button shares the OK callback; it has none of its own.
void LayerCommonPopup::OnButtonOnlyOk() {
    OnButtonOk();
}

void LayerCommonPopup::RunCallbackAndHide(const Callback& callback) {
    // The callback runs from a copy, and a message it shows in its turn stays up: Show replaces the
    // stored callbacks and counts the showing.
    const Callback running = callback;
    // If the count is 3 here and the callback shows another message, it becomes 4 and the hide
    // below is skipped; hiding then would take down the new message. If it is still 3, the popup
    // is hidden, also when the callback was empty.
    const unsigned shownBefore = m_ShowCount;
    if (running) {
        running(nullptr);
    }
    if (m_ShowCount == shownBefore) {
        LayerBase::HidePopup(kLayerName, false);
    }
}
