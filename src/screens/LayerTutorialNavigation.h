#pragma once

#include "ui/LayerBase.h"

#include <memory>
#include <string>

namespace engine {
class Node;
namespace ui {
class ImageView;
class Text;
class Widget;
} // namespace ui
} // namespace engine

class UiTextMultiColor;

// A full page of a tutorial, a title with a description or a picture with a description, and a button
// that goes on once the page has been shown for a moment; it ends the tutorial step of its kind.
class LayerTutorialNavigation : public LayerBase {
public:
    // How long the page holds after its show animation before it can be left.
    static constexpr float kReadyDelay = 1.2f;

    static LayerTutorialNavigation* create();

    void SetupLayoutScene() override;
    // "type" ("desc" or "image"), "title_key", "desc_key" and "image_path" (under "sprite/").
    void SetData(ArgumentMap* arguments) override;
    void OnEnter() override;
    bool OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                    const engine::Value& value) override;
    void OnAniEnded(const std::string& name) override;
    // Takes no message.
    bool HandleMessage(std::shared_ptr<Messaging::Message>) override { return false; }
    // Nothing to refresh.
    void OnResume() override {}

    void onButtonNext();

protected:
    LayerTutorialNavigation();
    friend class LayerBase;

private:
    engine::Node* m_DescPage = nullptr;
    engine::ui::Text* m_TitleText = nullptr;
    std::shared_ptr<UiTextMultiColor> m_DescText;
    engine::Node* m_ImagePage = nullptr;
    engine::ui::ImageView* m_Image = nullptr;
    engine::ui::Text* m_ImageDescText = nullptr;
    engine::ui::Widget* m_NextButton = nullptr;
};
