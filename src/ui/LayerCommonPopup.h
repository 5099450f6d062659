#pragma once

#include "ui/LayerBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

class DataPopup;
class UiCloseButton;
class UiCommonLongButton;
class UiTextMultiColor;

// The message popup of a scene: it shows the caption and message that the popup table holds under a
// key, offers the button set that the row's type names, plays its close animation and then calls the
// callback of the button chosen.
class LayerCommonPopup : public LayerBase {
public:
    using Callback = std::function<void(engine::Ref* sender)>;
    using Arguments = std::vector<std::string>;

    static LayerCommonPopup* create();
    ~LayerCommonPopup() override;

    // No callbacks.
    void Show(const std::string& key, Arguments* args, const std::string& okTextKey,
              const std::string& cancelTextKey);
    // An OK callback; the cancel callback is cleared.
    void Show(const std::string& key, Callback okCallback, Arguments* args, const std::string& okTextKey,
              const std::string& cancelTextKey);
    void Show(const std::string& key, Callback okCallback, Callback cancelCallback, Arguments* args,
              const std::string& okTextKey, const std::string& cancelTextKey);

    void SetupLayoutScene() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& callbackName) override;
    bool IsOnResumeCallHide() override { return false; }

    void OnButtonOk();
    void OnButtonCancel();
    void OnButtonOnlyOk();

    // A message text with each argument in the next "%s" (extra arguments are dropped, missing ones
    // leave "%s") and each written line break ("\\n") made a real one.
    static std::string FormatMessage(std::string text, const Arguments* args);

protected:
    LayerCommonPopup();
    friend class LayerBase;

private:
    void ShowButtons(const std::string& okTextKey, const std::string& cancelTextKey);
    static void setGroupVisible(engine::Node* group, bool visible);
    void RunCallbackAndHide(const Callback& callback);

    Callback m_OkCallback;
    Callback m_CancelCallback;
    engine::ui::Text* m_TitleLabel = nullptr;
    std::shared_ptr<UiTextMultiColor> m_InfoText;
    engine::Node* m_OnlyOkGroup = nullptr;
    engine::Node* m_OkCancelGroup = nullptr;
    std::shared_ptr<UiCommonLongButton> m_OnlyOkButton;
    std::shared_ptr<UiCommonLongButton> m_OkButton;
    std::shared_ptr<UiCommonLongButton> m_CancelButton;
    std::shared_ptr<UiCloseButton> m_CloseButton;
    std::shared_ptr<DataPopup> m_PopupData;
    bool m_Result = false;
    // Counts the showings, so that a callback that shows another message keeps it up.
    unsigned m_ShowCount = 0;
};
