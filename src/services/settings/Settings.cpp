/*
 * Builds the services' settings by laying JSON texts over one Settings object. load() applies the
 * defaults first and the override second, so a later valid value replaces an earlier one. apply()
 * never throws for malformed JSON or wrong types; it records a problem under the name of the
 * source and goes on with the remaining keys.
 */
#include "services/settings/Settings.h"

#include "engine/files/FileUtils.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

namespace services {

namespace {

using Json = nlohmann::json;

// False means the file could not be opened, which load() skips silently. An existing empty file
// returns true with empty text, which apply() then reports as not a JSON object.
bool readText(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), {});
    return true;
}

// Copies a string field when the JSON holds one; says what is wrong otherwise.
void takeString(const Json& json, const std::string& field, std::string& target,
                std::vector<std::string>& problems, const std::string& where) {
    // An empty text is accepted as well, so an override of "store_url": "" clears an address set
    // by the defaults.
    if (json.is_string()) {
        target = json.get<std::string>();
    } else {
        problems.push_back(where + ": " + field + " must be a text");
    }
}

} // namespace

Settings Settings::load(const std::string& defaultsPath, const std::string& overridePath) {
    Settings settings;
    for (const auto& path : {defaultsPath, overridePath}) {
        std::string text;
        if (!path.empty() && readText(path, text)) {
            settings.apply(text, path);
        }
    }
    return settings;
}

Settings Settings::loadInstalled(const std::string& dataFolder) {
    auto* files = engine::FileUtils::getInstance();
    std::string installed = files->getDefaultResourceRootPath() + "config/services.json";
    // Adds the slash only where it is missing: "/data" and "/data/" both lead to
    // "/data/config/services.json".
    std::string folder = dataFolder.empty() || dataFolder.back() == '/' ? dataFolder : dataFolder + "/";
    return load(installed, folder + "config/services.json");
}

void Settings::apply(const std::string& jsonText, const std::string& source) {
    // With exceptions off, a syntax error gives a discarded value. The whole text is then refused
    // and no setting changes.
    Json root = Json::parse(jsonText, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        problems_.push_back(source + ": not a JSON object");
        return;
    }
    for (const auto& [key, value] : root.items()) {
        if (key == "master_ids") {
            // The list is checked in full before it replaces the old one: ["a", 5] changes
            // nothing, while an empty list passes and removes all master ids. Lists are replaced,
            // not merged.
            bool allText = value.is_array() && std::all_of(value.begin(), value.end(),
                                                           [](const Json& id) { return id.is_string(); });
            if (allText) {
                masterIds_ = value.get<std::vector<std::string>>();
            } else {
                problems_.push_back(source + ": master_ids must be a list of texts");
            }
        } else if (key == "local_user_id") {
            takeString(value, key, localUserId_, problems_, source);
        } else if (key == "leaderboards" && value.is_object()) {
            // Boards merge one by one, so an override naming only quest_score keeps the
            // total_stars id from the defaults.
            for (const auto& [board, id] : value.items()) {
                if (board == "total_stars") {
                    takeString(id, "leaderboards.total_stars", leaderboards_.totalStars, problems_, source);
                } else if (board == "quest_score") {
                    takeString(id, "leaderboards.quest_score", leaderboards_.questScore, problems_, source);
                } else {
                    problems_.push_back(source + ": unknown leaderboard " + board);
                }
            }
        } else if (key == "leaderboards") {
            // Reached only when the value is not an object, as the earlier branch takes the
            // objects.
            problems_.push_back(source + ": leaderboards must be an object");
        } else if (key == "ad_placement") {
            takeString(value, key, adPlacement_, problems_, source);
        } else if (key == "store_url") {
            takeString(value, key, storeUrl_, problems_, source);
        } else if (key == "community_url") {
            takeString(value, key, communityUrl_, problems_, source);
        } else if (key == "connectivity_url") {
            takeString(value, key, connectivityUrl_, problems_, source);
        } else {
            problems_.push_back(source + ": unknown setting " + key);
        }
    }
}

bool Settings::isMasterId(const std::string& userId) const {
    // The empty check comes first because master_ids may itself contain an empty text, which would
    // otherwise match a player without an id.
    return !userId.empty() && std::find(masterIds_.begin(), masterIds_.end(), userId) != masterIds_.end();
}

std::vector<std::string> Settings::leaderboardIdList() const {
    std::vector<std::string> ids;
    // Leaving out empty ids shifts positions: with only questScore set, it is entry 0, so an index
    // does not identify a board.
    for (const auto* id : {&leaderboards_.totalStars, &leaderboards_.questScore}) {
        if (!id->empty()) {
            ids.push_back(*id);
        }
    }
    return ids;
}

} // namespace services
