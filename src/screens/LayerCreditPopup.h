#pragma once

#include "ui/LayerBase.h"

#include <memory>
#include <string>

class UiCloseButton;

// The credits of the game, shown from the settings popup with a close button.
class LayerCreditPopup : public LayerBase {
public:
    static LayerCreditPopup* create();

    void SetupLayoutScene() override;
    // Takes no arguments.
    void SetData(ArgumentMap*) override {}
    void OnEnter() override;
    // Takes no message.
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override { return false; }
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    bool IsAddLayerCommon() override { return false; }

    void onButtonClose();

protected:
    LayerCreditPopup();
    friend class LayerBase;

private:
    std::shared_ptr<UiCloseButton> m_CloseButton;
};
