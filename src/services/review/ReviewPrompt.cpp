/*
 * Builds the review card on a modal overlay and turns the ways it can end into one ReviewChoice.
 * The overlay reference doubles as the "prompt is up" state, and the caller's callback is stored
 * beside it while the card shows. Buttons go through choose(), which dismisses the overlay, while
 * an overlay that goes away by itself reaches finish() through onGone.
 */
#include "services/review/ReviewPrompt.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

namespace services {

namespace {

constexpr float kCardWidth = 640;
constexpr float kCardHeight = 380;

} // namespace

ReviewPrompt::ReviewPrompt(ModalScreen::TextLookup texts) : _texts(std::move(texts)) {}

// Unhooks onGone before removal, since it captures this and would otherwise run finish() during
// destruction. A pending callback is dropped without an answer.
ReviewPrompt::~ReviewPrompt() {
    if (_overlay) {
        _overlay->onGone = nullptr;
        _overlay->removeFromParent();
    }
}

void ReviewPrompt::presentReviewPrompt(std::function<void(ReviewChoice choice)> answered) {
    // A second request while a card is up is answered at once; the first card and its callback
    // stay untouched.
    if (_overlay) {
        answered(ReviewChoice::Later);
        return;
    }
    _overlay = ModalScreen::open(engine::Color4B(6, 18, 42, 140), [this] { choose(ReviewChoice::Later); });
    if (!_overlay) {
        answered(ReviewChoice::Later);
        return;
    }
    // Stored only after the overlay exists, because the early returns above still call the
    // argument itself.
    _answered = std::move(answered);
    _overlay->onGone = [this] { finish(ReviewChoice::Later); };

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(win.width / 2, win.height / 2 - 10);
    engine::Node* card = ModalScreen::addCard(_overlay.get(), engine::Size(kCardWidth, kCardHeight), centre);
    ModalScreen::addRibbon(_overlay.get(), ModalScreen::text(_texts, "UI_REVIEW_TITLE", "Enjoying Orvik?"),
                           400, engine::Vec2(centre.x, centre.y + kCardHeight / 2));
    engine::Label* message = ModalScreen::addLabel(
        card,
        ModalScreen::text(_texts, "UI_REVIEW_MESSAGE",
                          "If you like the game, would you rate it in the store? It helps us a lot."),
        26, ModalScreen::kInk, engine::Vec2(kCardWidth / 2, kCardHeight - 130), engine::Vec2(0.5f, 0.5f));
    if (message != nullptr) {
        message->setDimensions(kCardWidth - 100, 0);
        message->setAlignment(engine::TextHAlignment::CENTER);
    }
    ModalScreen::addButton(card, ModalScreen::text(_texts, "UI_REVIEW_RATE", "Rate"), true,
                           engine::Size(400, 76), engine::Vec2(kCardWidth / 2, 150),
                           [this] { choose(ReviewChoice::Rate); });
    // Taken as centres, 320 - 105 = 215 and 320 + 105 = 425 make two 190-wide buttons span 120 to
    // 520, the width of the 400-wide button above, with 20 between them.
    ModalScreen::addButton(card, ModalScreen::text(_texts, "UI_REVIEW_LATER", "Later"), false,
                           engine::Size(190, 68), engine::Vec2(kCardWidth / 2 - 105, 70),
                           [this] { choose(ReviewChoice::Later); });
    ModalScreen::addButton(card, ModalScreen::text(_texts, "UI_REVIEW_DECLINE", "No, thanks"), false,
                           engine::Size(190, 68), engine::Vec2(kCardWidth / 2 + 105, 70),
                           [this] { choose(ReviewChoice::Decline); });
}

bool ReviewPrompt::choose(ReviewChoice choice) {
    if (!_overlay) {
        return false;
    }
    _overlay->dismiss();
    finish(choice);
    return true;
}

void ReviewPrompt::finish(ReviewChoice choice) {
    _overlay.reset();
    // Both members are cleared before the call, so the callback may present a new prompt, and a
    // repeated finish() finds nothing to answer.
    auto answered = std::move(_answered);
    _answered = nullptr;
    if (answered) {
        answered(choice);
    }
}

} // namespace services
