#pragma once

#include "ui/LayerTabControl.h"

#include <memory>
#include <string>

class UiCloseButton;

namespace drive {

// WidgetShowcase is a popup of the driver's own that puts the list and tab widgets, which no screen of
// the game shows yet, on screen: tab 0 holds a list whose rows fade in one after another, tab 1 a
// drop-down list. It opens over home like any popup and closes by its cross or the back key.
class WidgetShowcase : public LayerTabControl {
public:
    static constexpr const char* kName = "WidgetShowcase";
    // The node names a player would tap: the tabs are the layout's button<i>, the drop-down its "combo".
    static constexpr const char* kComboName = "combo";
    static std::string TabButtonName(int index);

    static WidgetShowcase* create();
    WidgetShowcase();
    ~WidgetShowcase() override;

    void SetupLayoutScene() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    LayerBase* CreateTabPage(int index, engine::Node*& holder) override;

private:
    std::shared_ptr<UiCloseButton> m_CloseButton;
};

} // namespace drive
