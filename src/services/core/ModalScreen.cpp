#include "services/core/ModalScreen.h"

#include "engine/base/RefPtr.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

#include <memory>

namespace services {

namespace {

const char* const kFont = "fonts/NanumSquareRoundEB.ttf";
// The kit's pictures are rendered at 1.5 times their design size.
constexpr float kPictureScale = 1.5f;

const engine::Color4B kOutline(29, 43, 74, 255);

} // namespace

const engine::Color4B ModalScreen::kInk(29, 43, 74, 255);
const engine::Color4B ModalScreen::kMutedInk(84, 100, 132, 255);

ModalOverlay* ModalOverlay::create(const engine::Color4B& dim, float width, float height) {
    auto* overlay = new ModalOverlay();
    if (!overlay->initWithColor(dim, width, height)) {
        delete overlay;
        return nullptr;
    }
    overlay->autorelease();
    return overlay;
}

void ModalOverlay::dismiss() {
    onGone = nullptr;
    setVisible(false);
    getEventDispatcher()->pauseEventListenersForTarget(this, true);
    engine::RefPtr<ModalOverlay> self(this);
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [self] { self->removeFromParent(); });
}

void ModalOverlay::onExit() {
    engine::LayerColor::onExit();
    if (onGone) {
        std::function<void()> gone = std::move(onGone);
        onGone = nullptr;
        gone();
    }
}

ModalOverlay* ModalScreen::open(const engine::Color4B& dim, std::function<void()> onBack) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    if (scene == nullptr) {
        return nullptr;
    }
    const engine::Size size = director->getWinSize();
    ModalOverlay* overlay = ModalOverlay::create(dim, size.width, size.height);
    scene->addChild(overlay, kZOrder);

    // Everything under the overlay is out of reach while it is up.
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    overlay->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, overlay);

    auto* keys = engine::EventListenerKeyboard::create();
    auto back = std::make_shared<std::function<void()>>(std::move(onBack));
    keys->onKeyPressed = [back](engine::EventKeyboard::KeyCode code, engine::Event* event) {
        if (code == engine::EventKeyboard::KeyCode::KEY_BACK && *back) {
            event->stopPropagation();
            (*back)();
        }
    };
    overlay->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, overlay);
    return overlay;
}

engine::Node* ModalScreen::addCard(engine::Node* parent, const engine::Size& size,
                                   const engine::Vec2& centre) {
    auto* card = engine::Scale9Sprite::create("common/popup/popup_frame.png", engine::Rect(90, 84, 192, 192));
    // The picture keeps a margin for its shadow around the card (24 at the sides, 20 above, 36 below).
    card->setContentSize(engine::Size((size.width + 48) * kPictureScale, (size.height + 56) * kPictureScale));
    card->setScale(1.0f / kPictureScale);
    card->setPosition(engine::Vec2(centre.x, centre.y - 8));
    parent->addChild(card);
    // Children are placed in design units on a plain node of the card's size.
    auto* face = engine::Node::create();
    face->setContentSize(size);
    face->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    face->setPosition(centre);
    parent->addChild(face, 1);
    return face;
}

void ModalScreen::addRibbon(engine::Node* parent, const std::string& text, float width,
                            const engine::Vec2& centre) {
    auto* ribbon =
        engine::Scale9Sprite::create("common/popup/popup_title_ribbon.png", engine::Rect(40, 42, 169, 47));
    ribbon->setContentSize(engine::Size(width * kPictureScale, 90 * kPictureScale));
    ribbon->setScale(1.0f / kPictureScale);
    ribbon->setPosition(centre);
    parent->addChild(ribbon, 2);
    engine::Label* title = addLabel(parent, text, 34, engine::Color4B(255, 255, 255, 255),
                                    engine::Vec2(centre.x, centre.y + 4), engine::Vec2(0.5f, 0.5f));
    if (title != nullptr) {
        title->enableOutline(kOutline, 3);
        title->setLocalZOrder(3);
    }
}

engine::Label* ModalScreen::addLabel(engine::Node* parent, const std::string& text, float fontSize,
                                     const engine::Color4B& colour, const engine::Vec2& position,
                                     const engine::Vec2& anchor) {
    engine::Label* label = engine::Label::createWithTTF(text, kFont, fontSize);
    if (label == nullptr) {
        return nullptr;
    }
    label->setTextColor(colour);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    parent->addChild(label, 2);
    return label;
}

engine::ui::Button* ModalScreen::addButton(engine::Node* parent, const std::string& text, bool primary,
                                           const engine::Size& size, const engine::Vec2& centre,
                                           std::function<void()> onClick) {
    const std::string colour = primary ? "orange" : "blue";
    auto* button = engine::ui::Button::create("common/button/button_" + colour + "_nor.png",
                                              "common/button/button_" + colour + "_pre.png");
    button->setScale9Enabled(true);
    button->setCapInsets(engine::Rect(41, 50, 287, 47));
    button->setContentSize(engine::Size(size.width * kPictureScale, size.height * kPictureScale));
    button->setScale(1.0f / kPictureScale);
    button->setPosition(centre);
    auto handler = std::make_shared<std::function<void()>>(std::move(onClick));
    button->addClickEventListener([handler](engine::Ref*) {
        // A second tap in the same frame must not answer twice.
        std::function<void()> once = std::move(*handler);
        *handler = nullptr;
        if (once) {
            once();
        }
    });
    parent->addChild(button, 2);
    engine::Label* title = engine::Label::createWithTTF(text, kFont, 30 * kPictureScale, engine::Size::ZERO,
                                                        engine::TextHAlignment::CENTER);
    if (title != nullptr) {
        title->setTextColor(engine::Color4B(255, 255, 255, 255));
        title->enableOutline(kOutline, 4);
        title->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        title->setPosition(engine::Vec2(size.width * kPictureScale / 2, size.height * kPictureScale / 2 + 6));
        button->addChild(title, 1);
    }
    return button;
}

std::string ModalScreen::text(const TextLookup& lookup, const std::string& key, const std::string& fallback) {
    if (lookup) {
        std::string found = lookup(key);
        if (!found.empty()) {
            return found;
        }
    }
    return fallback;
}

} // namespace services
