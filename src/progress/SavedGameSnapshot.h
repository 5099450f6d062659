#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services {
class GamesService;
}

// Loading and committing the player's saved game on the games service, for every screen base that
// keeps one (the live layers and the idle-battle scenes). Each outcome goes to the saved-games status
// of the games-service bridge: a saved game that cannot be opened or read, or whose bytes are not a
// document, is a failed load; a failed opening or commit is a failed save. Results arrive on the main
// thread and are dropped once the caller's `alive` token has expired.
class SavedGameSnapshot {
public:
    // Receives the loaded document after the bridge has reported the load as a success.
    using Loaded = std::function<void(nlohmann::json&& document)>;
    // Runs after the bridge has reported the commit as a success.
    using Committed = std::function<void()>;

    static void load(services::GamesService& games, const std::string& name, std::weak_ptr<bool> alive,
                     Loaded onLoaded);
    // As load, except that a saved game never written is a new game: it loads as an empty (null)
    // document.
    static void loadOrStart(services::GamesService& games, const std::string& name, std::weak_ptr<bool> alive,
                            Loaded onLoaded);
    static void commit(services::GamesService& games, const std::string& name, const std::string& description,
                       std::vector<std::uint8_t> bytes, std::weak_ptr<bool> alive, Committed onCommitted);

private:
    static void open(services::GamesService& games, const std::string& name, std::weak_ptr<bool> alive,
                     bool neverWrittenIsNew, Loaded onLoaded);
};
