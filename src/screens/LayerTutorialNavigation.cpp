/*
 * Shows one tutorial page, of text or of a picture, and reports the step as done when the player
 * goes on. SetData makes one page visible and hides the other, and onButtonNext later reads that
 * visibility to tell which step has ended. Two named blockers guard the button: "ready" from
 * OnEnter until a delay after the opening clip, and "onButtonFastForward" from the accepted press
 * until the next OnEnter.
 */
#include "screens/LayerTutorialNavigation.h"

#include "app/CSoundManager.h"
#include "data/ResourceManager.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "framework/util/StringUtil.h"
#include "progress/TutorialManager.h"
#include "ui/UiTextMultiColor.h"

namespace {

std::string stringArgument(LayerBase::ArgumentMap* arguments, const char* name) {
    if (arguments == nullptr) {
        return std::string();
    }
    // A missing argument and an empty one look the same to the caller. SetData therefore changes
    // no page when "type" is absent, just as for a type it does not know.
    auto found = arguments->find(name);
    return found != arguments->end() ? found->second.GetString() : std::string();
}

} // namespace

LayerTutorialNavigation* LayerTutorialNavigation::create() {
    return createAndInit<LayerTutorialNavigation>();
}

LayerTutorialNavigation::LayerTutorialNavigation() {
    m_CsbPath = "tutorial/tutorial_navigation.csb";
    m_HasTimeline = true;
}

void LayerTutorialNavigation::SetupLayoutScene() {
    engine::Node* root = GetRootNode();
    m_DescPage = root->getChildByName("img_desc");
    if (m_DescPage != nullptr) {
        m_TitleText = m_DescPage->getChildByName<engine::ui::Text>("text_title");
        if (auto* desc = m_DescPage->getChildByName<engine::ui::Text>("text_desc")) {
            m_DescText = UiTextMultiColor::create(desc);
        }
    }
    m_ImagePage = root->getChildByName("node_image");
    if (m_ImagePage != nullptr) {
        m_Image = m_ImagePage->getChildByName<engine::ui::ImageView>("sprite_empty");
        // Both pages have a child named "text_desc", so each is looked up under its own page and
        // not from the root.
        m_ImageDescText = m_ImagePage->getChildByName<engine::ui::Text>("text_desc");
    }
    m_NextButton = root->getChildByName<engine::ui::Widget>("img_touch_btn");
    if (m_NextButton != nullptr) {
        SetButtonClickCallback(m_NextButton, "next", engine::Value());
    }
    SetAnimationEndCallFunc("show", this, "");
}

void LayerTutorialNavigation::SetData(ArgumentMap* arguments) {
    const std::string type = stringArgument(arguments, "type");
    if (type == "desc") {
        if (m_DescPage != nullptr) {
            m_DescPage->setVisible(true);
        }
        if (m_ImagePage != nullptr) {
            m_ImagePage->setVisible(false);
        }
        if (m_TitleText != nullptr) {
            m_TitleText->setString(ResourceManager::GetUiString(stringArgument(arguments, "title_key")));
        }
        if (m_DescText != nullptr) {
            m_DescText->SetString(ResourceManager::GetUiString(stringArgument(arguments, "desc_key")));
        }
    } else if (type == "image") {
        if (m_DescPage != nullptr) {
            m_DescPage->setVisible(false);
        }
        if (m_ImagePage != nullptr) {
            m_ImagePage->setVisible(true);
        }
        if (m_Image != nullptr) {
            // The path is taken relative to "sprite/": "a.png" loads "sprite/a.png".
            m_Image->loadTexture(formatA("sprite/%s", stringArgument(arguments, "image_path").c_str()));
        }
        if (m_ImageDescText != nullptr) {
            m_ImageDescText->setString(ResourceManager::GetUiString(stringArgument(arguments, "desc_key")));
        }
    }
}

void LayerTutorialNavigation::OnEnter() {
    // onButtonNext hid the layer and left this blocker up, so both have to be undone before the
    // page can be used again.
    SetTouchBlockerVisible(false, "onButtonFastForward");
    SetTouchBlockerVisible(true, "ready");
    setVisible(true);
    Play("show", false);
}

void LayerTutorialNavigation::OnAniEnded(const std::string& name) {
    LayerBase::OnAniEnded(name);
    if (name != "show") {
        return;
    }
    // The end of the clip does not free the button at once. The page holds for another
    // kReadyDelay, 1.2 seconds, and then the idle loop starts as "ready" is lifted.
    CallFuncAfterDelay(
        [this] {
            SetTouchBlockerVisible(false, "ready");
            Play("loop", true);
        },
        kReadyDelay, false);
}

bool LayerTutorialNavigation::OnBtnClick(engine::Ref* sender, const std::string& callbackName,
                                         const engine::Value& value) {
    // A click that LayerBase has claimed ends here unless a tutorial is running; in that case it
    // goes on to the page's own tests below.
    if (LayerBase::OnBtnClick(sender, callbackName, value) &&
        !TutorialManager::getInstance()->IsTutorialInProcessing(-1)) {
        return false;
    }
    // The page's own blockers still hold while a tutorial lets the click through.
    if (IsTouchBlocked("ready") || IsTouchBlocked("onButtonFastForward")) {
        return false;
    }
    if (callbackName == "next") {
        onButtonNext();
    }
    return false;
}

void LayerTutorialNavigation::onButtonNext() {
    CSoundManager::getInstance()->playEffect("global_btn_effect.mp3", false, 1.0f);
    // Raised before anything else changes, so a second press cannot end the step twice.
    SetTouchBlockerVisible(true, "onButtonFastForward");
    setVisible(false);
    HideTopPopup();
    // The layer itself is already hidden here, so this relies on isVisible giving the page's own
    // flag and not that of its parents.
    if (m_DescPage != nullptr && m_DescPage->isVisible()) {
        TutorialManager::PostTutorialStepEndMessage("NAVI_DESC");
    } else if (m_ImagePage != nullptr && m_ImagePage->isVisible()) {
        TutorialManager::PostTutorialStepEndMessage("NAVI_IMAGE");
    }
}
