#pragma once

#include "services/core/DataFolder.h"
#include <string>
#include <vector>

namespace services {

// The ids of the two leaderboards: the total of stars and the summed quest score.
struct LeaderboardIds {
    std::string totalStars;
    std::string questScore;
};

// The settings of the services, read from "config/services.json" among the resources, which a file
// of the same name under the data folder ("config/services.json" there) overrides key by key:
//
//   master_ids      list of user ids that get the master tools (default: none)
//   local_user_id   the id the local player signs in with; empty: one made once and kept
//   leaderboards    { "total_stars": id, "quest_score": id }
//   ad_placement    the video-ad placement; empty: no ad is available
//   store_url       the store's rating page; empty: the review prompt is only shown when forced
//   community_url   the community page
//   connectivity_url  the page fetched to tell whether the device is online
//
// A file that is missing is skipped; a field of the wrong type or an unknown key is listed in
// problems() and leaves the earlier value in place.
class Settings {
public:
    Settings() = default;

    static Settings load(const std::string& defaultsPath, const std::string& overridePath);
    // The resources' file through the engine's search paths, and the data folder's copy.
    static Settings loadInstalled(const std::string& folder = dataFolder());

    // Applies a JSON text on top of the current values; source names the text in problems.
    void apply(const std::string& jsonText, const std::string& source);

    const std::vector<std::string>& masterIds() const { return masterIds_; }
    // Whole and case-sensitive; an empty id is never a master id.
    bool isMasterId(const std::string& userId) const;
    const std::string& localUserId() const { return localUserId_; }
    const LeaderboardIds& leaderboards() const { return leaderboards_; }
    // The configured leaderboard ids in order (total stars, quest score), the empty ones left out.
    std::vector<std::string> leaderboardIdList() const;
    const std::string& adPlacement() const { return adPlacement_; }
    const std::string& storeUrl() const { return storeUrl_; }
    const std::string& communityUrl() const { return communityUrl_; }
    const std::string& connectivityUrl() const { return connectivityUrl_; }

    const std::vector<std::string>& problems() const { return problems_; }

private:
    std::vector<std::string> masterIds_;
    std::string localUserId_;
    LeaderboardIds leaderboards_;
    std::string adPlacement_;
    std::string storeUrl_;
    std::string communityUrl_;
    std::string connectivityUrl_ = "https://example.com/";
    std::vector<std::string> problems_;
};

} // namespace services
