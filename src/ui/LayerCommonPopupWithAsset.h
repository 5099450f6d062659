/*
 * Declares a message popup with asset amounts, whose callers use Show for the texts and buttons
 * and SetAssetInfo for the amounts. The nodes it works on are looked up once in SetupLayoutScene
 * and kept as plain pointers.
 */
#pragma once

#include "ui/LayerBase.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

// A forward declaration is enough here, since the class holds this type only through a shared_ptr.
class UiTextMultiColor;

// A variant of the message popup on the same layout that also shows one or two asset icons with their
// amounts.
class LayerCommonPopupWithAsset : public LayerBase {
public:
    using Callback = std::function<void(engine::Ref* sender)>;
    using Arguments = std::vector<std::string>;

    static LayerCommonPopupWithAsset* create();
    ~LayerCommonPopupWithAsset() override;

    // Null arguments leave the message's "%s" marks unfilled.
    void Show(const std::string& key, Callback okCallback, Callback cancelCallback, Arguments* args);
    // A negative second type shows the single-asset group.
    void SetAssetInfo(int type1, int amount1, int type2, int amount2);

    void SetupLayoutScene() override;
    bool IsOnResumeCallHide() override { return false; }

    void OnOnlyOkClick();
    void OnButtonOk();
    void OnButtonCancel();

protected:
    LayerCommonPopupWithAsset();
    friend class LayerBase;

private:
    // Both callbacks are replaced by each Show, and either may be empty.
    Callback m_OkCallback;
    Callback m_CancelCallback;
    engine::ui::Text* m_TitleLabel = nullptr;
    std::shared_ptr<UiTextMultiColor> m_InfoText;
    engine::Node* m_OnlyOkGroup = nullptr;
    engine::Node* m_OkCancelGroup = nullptr;
    // SetAssetInfo shows either this group or m_DoubleAssetGroup and hides the other.
    engine::Node* m_SingleAssetGroup = nullptr;
    engine::Node* m_SingleAssetIcon = nullptr;
    engine::ui::Text* m_SingleAssetAmount = nullptr;
    engine::Node* m_DoubleAssetGroup = nullptr;
    engine::Node* m_DoubleAssetIcon0 = nullptr;
    engine::ui::Text* m_DoubleAssetAmount0 = nullptr;
    engine::Node* m_DoubleAssetIcon1 = nullptr;
    engine::ui::Text* m_DoubleAssetAmount1 = nullptr;
};
