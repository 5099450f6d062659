#pragma once

#include "engine/widgets/EditBox.h"
#include "ui/LayerBase.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine::ui {
class Text;
}

// A popup with a one-line text field under a caption and message from the popup table, and an OK
// callback; the caller reads the text back as a string or a number.
class LayerCommonInputPopup : public LayerBase, public engine::ui::EditBoxDelegate {
public:
    using Callback = std::function<void(engine::Ref* sender)>;

    static constexpr int kDefaultMaxLength = 20;

    static LayerCommonInputPopup* create();
    ~LayerCommonInputPopup() override;

    // A maximum length below 1 allows the default.
    void Show(const std::string& key, Callback okCallback, int maxLength);
    int GetNumber() const;
    std::string GetString() const;
    void OnOkClick();
    void OnCloseClick();

    void SetupLayoutScene() override;
    bool IsOnResumeCallHide() override { return false; }

    // The text is read when OK is pressed: the box's reports need no answer.
    void editBoxEditingDidBegin(engine::ui::EditBox*) override {}
    void editBoxEditingDidEnd(engine::ui::EditBox*) override {}
    void editBoxTextChanged(engine::ui::EditBox*, const std::string&) override {}
    void editBoxReturn(engine::ui::EditBox*) override {}

protected:
    LayerCommonInputPopup();
    friend class LayerBase;

private:
    void CreateEditBox();
    static void setGroupVisible(engine::Node* group, bool visible);

    Callback m_OkCallback;
    engine::ui::Text* m_TitleLabel = nullptr;
    engine::ui::Text* m_ContentLabel = nullptr;
    engine::Node* m_OnlyOkGroup = nullptr;
    engine::Node* m_OkCancelGroup = nullptr;
    engine::ui::EditBox* m_EditBox = nullptr;
    int32_t m_MaxLength = kDefaultMaxLength;
};
