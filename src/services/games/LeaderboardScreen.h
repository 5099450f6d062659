#pragma once

#include "engine/base/RefPtr.h"
#include "services/core/ModalScreen.h"
#include "services/games/LeaderboardPresenter.h"

#include <functional>
#include <memory>

namespace services {

// The leaderboard screen of the game: a card over the running scene with one column per board (the
// total of stars and the quest score side by side), each with its best players, rank, name and score,
// and a close button. It reports shown when the player closes it, and not shown when no scene runs
// to put it on. Texts are looked up under UI_LEADERBOARD_TITLE, UI_LEADERBOARD_EMPTY, UI_CLOSE and
// UI_LEADERBOARD_<board id in capitals>.
class LeaderboardScreen : public LeaderboardPresenter {
public:
    // Rows shown per board.
    static constexpr int kMaxRows = 8;

    explicit LeaderboardScreen(ModalScreen::TextLookup texts = {});
    ~LeaderboardScreen() override;

    void presentLeaderboards(const std::vector<Leaderboard>& boards,
                             std::function<void(bool shown)> closed) override;

    // Closes the screen as the close button does; false when none is up.
    bool close();
    bool isShowing() const { return _overlay != nullptr; }
    // The screen's root while it is up, for tests and the driver.
    engine::Node* overlay() const { return _overlay.get(); }

private:
    void finish(bool shown);
    void addBoard(engine::Node* column, const Leaderboard& board, float centreX, float top, float width);
    std::string boardTitle(const std::string& id) const;

    ModalScreen::TextLookup _texts;
    engine::RefPtr<ModalOverlay> _overlay;
    std::function<void(bool shown)> _closed;
};

} // namespace services
