#pragma once

#include "engine/base/RefPtr.h"
#include "services/core/ModalScreen.h"
#include "services/review/ReviewTypes.h"

#include <functional>

namespace services {

// The review prompt of the game: a card over the running scene that asks the player to rate the game,
// with rate, later and decline. Back or a replaced scene count as later, as does having no scene to
// show it on. Texts are looked up under UI_REVIEW_TITLE, UI_REVIEW_MESSAGE, UI_REVIEW_RATE,
// UI_REVIEW_LATER and UI_REVIEW_DECLINE.
class ReviewPrompt : public ReviewPresenter {
public:
    explicit ReviewPrompt(ModalScreen::TextLookup texts = {});
    ~ReviewPrompt() override;

    void presentReviewPrompt(std::function<void(ReviewChoice choice)> answered) override;

    // Answers as the matching button does; false when no prompt is up.
    bool choose(ReviewChoice choice);
    bool isShowing() const { return static_cast<bool>(_overlay); }
    engine::Node* overlay() const { return _overlay.get(); }

private:
    void finish(ReviewChoice choice);

    ModalScreen::TextLookup _texts;
    engine::RefPtr<ModalOverlay> _overlay;
    std::function<void(ReviewChoice choice)> _answered;
};

} // namespace services
