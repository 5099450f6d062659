#pragma once

#include "ui/LayerBase.h"

#include <memory>
#include <string>

class UiCloseButton;

// Explains the two paid in-game items, from the ready popup's info button.
class LayerIngameItemInfoPopup : public LayerBase {
public:
    static LayerIngameItemInfoPopup* create();
    ~LayerIngameItemInfoPopup() override;

    void SetupLayoutScene() override;
    // Takes no arguments.
    void SetData(ArgumentMap*) override {}
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    void OnEnter() override;

    void onButtonClose();
    // Hides the popup at once, without the close animation.
    void closePopup();

protected:
    LayerIngameItemInfoPopup();
    friend class LayerBase;

private:
    std::shared_ptr<UiCloseButton> m_CloseButton;
};
