#pragma once

#include "engine/base/Color4B.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/LayerColor.h"

#include <functional>
#include <string>

namespace engine {
class Label;
class Node;
namespace ui {
class Button;
}
} // namespace engine

namespace services {

// The full-screen root of a service screen. It calls onGone when it leaves the stage without being
// dismissed (the scene under it was replaced), so that whoever waits for an answer still gets one.
class ModalOverlay : public engine::LayerColor {
public:
    static ModalOverlay* create(const engine::Color4B& dim, float width, float height);
    // Hides the overlay at once and takes it off the scene on the next frame, so that a button of it
    // may dismiss it from its own click handler. onGone is not called.
    void dismiss();
    void onExit() override;

    std::function<void()> onGone;
};

// The pieces the services' own screens (the leaderboards, the ad clip, the review prompt) are built
// from, in the look of the game's popups: a dimmed overlay above the running scene that takes every
// touch and the back key, the white card, the title ribbon, labels in the game's font and the
// orange and blue buttons. Texts come from a lookup the game gives, so they follow its language; a
// key it does not know falls back to the English text given with it.
class ModalScreen {
public:
    using TextLookup = std::function<std::string(const std::string& key)>;
    // Drawn above everything the scenes put up.
    static constexpr int kZOrder = 100000;

    // A full-screen overlay on the running scene, or null when no scene runs. The back key calls
    // onBack while the overlay is up.
    static ModalOverlay* open(const engine::Color4B& dim, std::function<void()> onBack);
    // The white card of the given design size, centred at the given point of the parent.
    static engine::Node* addCard(engine::Node* parent, const engine::Size& size, const engine::Vec2& centre);
    // The teal title ribbon with its text, centred at the given point.
    static void addRibbon(engine::Node* parent, const std::string& text, float width,
                          const engine::Vec2& centre);
    static engine::Label* addLabel(engine::Node* parent, const std::string& text, float fontSize,
                                   const engine::Color4B& colour, const engine::Vec2& position,
                                   const engine::Vec2& anchor);
    // An orange (primary) or blue button of the given design size with a one-shot click handler.
    static engine::ui::Button* addButton(engine::Node* parent, const std::string& text, bool primary,
                                         const engine::Size& size, const engine::Vec2& centre,
                                         std::function<void()> onClick);
    static std::string text(const TextLookup& lookup, const std::string& key, const std::string& fallback);

    static const engine::Color4B kInk;
    static const engine::Color4B kMutedInk;
};

} // namespace services
