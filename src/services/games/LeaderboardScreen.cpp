/*
 * Builds the leaderboard screen as an overlay with a card, up to two boards side by side and a
 * close button. presentLeaderboards opens the overlay and keeps the caller's callback; the button,
 * close and the removal of the overlay all end in finish, which reports once. While _overlay is
 * set a screen is up, and further requests are turned away.
 */
#include "services/games/LeaderboardScreen.h"

#include "engine/scene/Director.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"

#include <cctype>
#include <vector>

namespace services {

namespace {

constexpr float kCardWidth = 1040;
constexpr float kCardHeight = 560;
constexpr float kRowHeight = 40;

const engine::Color4B kRowShade(231, 238, 248, 255);

// The start of every character of a UTF-8 text.
std::vector<size_t> characterStarts(const std::string& text) {
    std::vector<size_t> starts;
    for (size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have 10 as their top two bits, and the mask keeps just those.
        // In "é", bytes C3 A9, C3 gives C0 and is a start, while A9 gives 80 and is skipped.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            starts.push_back(i);
        }
    }
    return starts;
}

// Cuts the label's text, marked with "...", until it is no wider than the width; a character is
// never split.
void fitWidth(engine::Label* label, float width) {
    // A copy, because setString below replaces the label's text and each try must cut from the
    // full one.
    const std::string text = label->getString();
    const std::vector<size_t> starts = characterStarts(text);
    // Each round drops one more character: "Maria" becomes "Mari...", then "Mar...", and at last
    // "...". That last form stays even when it is wider than the width, and an empty text is left
    // alone.
    for (size_t keep = starts.size(); keep > 0 && label->getContentSize().width > width; --keep) {
        label->setString(text.substr(0, starts[keep - 1]) + "...");
    }
}

void nameNode(engine::Node* node, const std::string& name) {
    // Accepts null, so that the result of an add helper can be passed straight in.
    if (node != nullptr) {
        node->setName(name);
    }
}

} // namespace

LeaderboardScreen::LeaderboardScreen(ModalScreen::TextLookup texts) : _texts(std::move(texts)) {}

LeaderboardScreen::~LeaderboardScreen() {
    if (_overlay) {
        // onGone captures this, so it is cleared first; removing the overlay then cannot call
        // finish on a screen that is being destroyed.
        _overlay->onGone = nullptr;
        _overlay->removeFromParent();
    }
}

void LeaderboardScreen::presentLeaderboards(const std::vector<Leaderboard>& boards,
                                            std::function<void(bool shown)> closed) {
    if (_overlay) {
        // One screen at a time: the later request is told it could not be shown.
        closed(false);
        return;
    }
    _overlay = ModalScreen::open(engine::Color4B(6, 18, 42, 140), [this] { close(); });
    if (!_overlay) {
        closed(false);
        return;
    }
    _overlay->setName("leaderboard_screen");
    // Stored only once the overlay is open; the refusals above call their own closed and leave
    // that of a screen already up alone.
    _closed = std::move(closed);
    // Taken down with its scene, it still counts as shown and closed.
    _overlay->onGone = [this] { finish(true); };
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(win.width / 2, win.height / 2 - 10);
    engine::Node* card = ModalScreen::addCard(_overlay.get(), engine::Size(kCardWidth, kCardHeight), centre);
    // The ribbon is added to the overlay, so it is placed from the card's centre, 280 up at the
    // top edge. What is added to the card below counts from the card's own corner.
    ModalScreen::addRibbon(_overlay.get(), ModalScreen::text(_texts, "UI_LEADERBOARD_TITLE", "Leaderboards"),
                           420, engine::Vec2(centre.x, centre.y + kCardHeight / 2));

    const size_t count = boards.size();
    // Two boards get (1040 - 120) / 2 = 460 each, centred at 290 and 750; a single one gets 800,
    // centred at 520. Boards after the second are not drawn.
    const float columnWidth = count > 1 ? (kCardWidth - 120) / 2 : kCardWidth - 240;
    for (size_t i = 0; i < count && i < 2; ++i) {
        const float x =
            count > 1 ? 60 + columnWidth / 2 + static_cast<float>(i) * (columnWidth + 0) : kCardWidth / 2;
        // A plain node at the card's origin, so that a board's rows can be found by name.
        auto* column = engine::Node::create();
        column->setName("board_" + std::to_string(i));
        card->addChild(column, 1);
        addBoard(column, boards[i], x, kCardHeight - 80, columnWidth - 20);
    }
    if (count == 0) {
        engine::Label* empty = ModalScreen::addLabel(
            card, ModalScreen::text(_texts, "UI_LEADERBOARD_EMPTY", "No scores yet"), 26,
            ModalScreen::kMutedInk, engine::Vec2(kCardWidth / 2, kCardHeight / 2), engine::Vec2(0.5f, 0.5f));
        nameNode(empty, "text_empty");
    }
    engine::ui::Button* closeButton =
        ModalScreen::addButton(card, ModalScreen::text(_texts, "UI_CLOSE", "Close"), true,
                               engine::Size(240, 84), engine::Vec2(kCardWidth / 2, 70), [this] { close(); });
    nameNode(closeButton, "btn_close");
}

void LeaderboardScreen::addBoard(engine::Node* column, const Leaderboard& board, float centreX, float top,
                                 float width) {
    nameNode(ModalScreen::addLabel(column, boardTitle(board.id), 28, ModalScreen::kInk,
                                   engine::Vec2(centreX, top), engine::Vec2(0.5f, 0.5f)),
             "text_title");
    const float left = centreX - width / 2;
    const float right = centreX + width / 2;
    if (board.entries.empty()) {
        nameNode(ModalScreen::addLabel(
                     column, ModalScreen::text(_texts, "UI_LEADERBOARD_EMPTY", "No scores yet"), 24,
                     ModalScreen::kMutedInk, engine::Vec2(centreX, top - 80), engine::Vec2(0.5f, 0.5f)),
                 "text_empty");
        return;
    }
    // Entries past kMaxRows are left out, so a player ranked low may not appear.
    for (size_t row = 0; row < board.entries.size() && row < static_cast<size_t>(kMaxRows); ++row) {
        const LeaderboardEntry& entry = board.entries[row];
        const float y = top - 56 - static_cast<float>(row) * kRowHeight;
        // Rows are named from 1, as their ranks are counted.
        auto* line = engine::Node::create();
        line->setName("row_" + std::to_string(row + 1));
        column->addChild(line, 1);
        // Shades the first row and every second one after it. The strip is 36 high in a row of 40,
        // and moving it down by half its height centres it on the text.
        if (row % 2 == 0) {
            auto* shade = engine::LayerColor::create(kRowShade, width, kRowHeight - 4);
            shade->setPosition(engine::Vec2(left, y - (kRowHeight - 4) / 2));
            line->addChild(shade, 1);
        }
        nameNode(ModalScreen::addLabel(line, std::to_string(entry.rank), 24, ModalScreen::kInk,
                                       engine::Vec2(left + 16, y), engine::Vec2(0.0f, 0.5f)),
                 "text_rank");
        engine::Label* score = ModalScreen::addLabel(line, std::to_string(entry.score), 24, ModalScreen::kInk,
                                                     engine::Vec2(right - 16, y), engine::Vec2(1.0f, 0.5f));
        nameNode(score, "text_score");
        // A player without a name is listed by id.
        const std::string& name = entry.playerName.empty() ? entry.playerId : entry.playerName;
        engine::Label* nameLabel = ModalScreen::addLabel(
            line, name, 24, ModalScreen::kInk, engine::Vec2(left + 70, y), engine::Vec2(0.0f, 0.5f));
        nameNode(nameLabel, "text_name");
        if (nameLabel != nullptr) {
            // The name gives way to the score.
            const float scoreWidth = score != nullptr ? score->getContentSize().width : 0.0f;
            // The room runs from the name's left edge to 24 before the score. On a single board,
            // from 130 to 910, a score 60 wide leaves (910 - 16 - 60 - 24) - (130 + 70) = 610.
            fitWidth(nameLabel, (right - 16 - scoreWidth - 24) - (left + 70));
        }
    }
}

std::string LeaderboardScreen::boardTitle(const std::string& id) const {
    std::string key = "UI_LEADERBOARD_";
    for (char c : id) {
        // An id "best_day" looks up UI_LEADERBOARD_BEST_DAY, with the id itself as the fallback
        // title. The cast is needed because toupper is undefined for negative char values.
        key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return ModalScreen::text(_texts, key, id);
}

// Returns false when no screen is up, and then calls nothing.
bool LeaderboardScreen::close() {
    if (!_overlay) {
        return false;
    }
    _overlay->dismiss();
    finish(true);
    return true;
}

void LeaderboardScreen::finish(bool shown) {
    // Overlay and callback are both cleared before the call, so closed may present a new screen at
    // once, and a second finish finds no callback to run. A moved-from std::function has no
    // specified state, hence the explicit nullptr.
    _overlay.reset();
    std::function<void(bool shown)> closed = std::move(_closed);
    _closed = nullptr;
    if (closed) {
        closed(shown);
    }
}

} // namespace services
