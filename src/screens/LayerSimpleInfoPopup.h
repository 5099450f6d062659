#pragma once

#include "ui/LayerBase.h"

#include <memory>
#include <string>

class UiCloseButton;
class UiTextMultiColor;

// A title and a text, given as text or as keys of the interface texts, with a close button; any layer
// opens it for a short explanation.
class LayerSimpleInfoPopup : public LayerBase {
public:
    static LayerSimpleInfoPopup* create();
    ~LayerSimpleInfoPopup() override;

    void SetupLayoutScene() override;
    // "title" or else "title_key", "info" or else "info_key".
    void SetData(ArgumentMap* arguments) override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    void OnEnter() override;

    void onButtonClose();
    // Hides the popup at once, without the close animation.
    void closePopup();

protected:
    LayerSimpleInfoPopup();
    friend class LayerBase;

private:
    std::shared_ptr<UiCloseButton> m_CloseButton;
    std::shared_ptr<UiTextMultiColor> m_TitleText;
    std::shared_ptr<UiTextMultiColor> m_InfoText;
};
