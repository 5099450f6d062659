/*
 * Checks how settings come together from JSON: a first file, a second one laid over it, and text
 * that is malformed or of the wrong type. Two tests go through Settings::load with file paths,
 * while the last calls apply directly with a text and a label for its source. In each, problems()
 * shows whether the input was accepted, and the getters show which value won.
 */
#include "ServiceTestSupport.h"

#include "services/settings/Settings.h"

namespace services {
namespace {

TEST(SettingsTest, TheInstalledFileIsCompleteAndSound) {
    Settings settings =
        Settings::load(std::string(ORVIK_TEST_DATA) + "/../../assets/config/services.json", "");
    // The message calls front() only when the expectation fails, so it never runs on an empty
    // list.
    EXPECT_TRUE(settings.problems().empty()) << settings.problems().front();
    EXPECT_TRUE(settings.masterIds().empty());
    EXPECT_EQ(settings.leaderboardIdList().size(), 2u);
    EXPECT_FALSE(settings.adPlacement().empty());
}

TEST(SettingsTest, TheDataFolderCopyOverridesKeyByKey) {
    testing::TempFolder folder;
    testing::writeFile(folder.file("defaults.json"), R"({
        "master_ids": ["a"], "local_user_id": "", "ad_placement": "video",
        "leaderboards": {"total_stars": "stars", "quest_score": "quests"},
        "store_url": "https://store.example/orvik", "community_url": "https://forum.example",
        "connectivity_url": "http://127.0.0.1:9/"})");
    // master_ids is replaced as a whole, while leaderboards merge by inner key: only quest_score
    // is named here, so the list becomes "stars", "q2".
    testing::writeFile(folder.file("override.json"), R"({
        "master_ids": ["Boss", "b"], "leaderboards": {"quest_score": "q2"}, "store_url": ""})");
    Settings settings = Settings::load(folder.file("defaults.json"), folder.file("override.json"));
    EXPECT_TRUE(settings.problems().empty());
    EXPECT_EQ(settings.masterIds(), (std::vector<std::string>{"Boss", "b"}));
    EXPECT_EQ(settings.leaderboardIdList(), (std::vector<std::string>{"stars", "q2"}));
    EXPECT_EQ(settings.adPlacement(), "video");
    EXPECT_EQ(settings.storeUrl(), "");
    EXPECT_EQ(settings.communityUrl(), "https://forum.example");
    EXPECT_EQ(settings.connectivityUrl(), "http://127.0.0.1:9/");
    // Matching is exact, so another case or a mere prefix of an id does not count.
    EXPECT_TRUE(settings.isMasterId("Boss"));
    EXPECT_FALSE(settings.isMasterId("boss"));
    EXPECT_FALSE(settings.isMasterId("Bos"));
    EXPECT_FALSE(settings.isMasterId(""));
}

TEST(SettingsTest, BadFieldsAreReportedAndKeepTheirValue) {
    Settings settings;
    settings.apply(R"({"ad_placement": "video", "master_ids": ["x"]})", "first");
    const std::vector<std::string> bad = {
        R"({"ad_placement": 5})",
        R"({"master_ids": "x"})",
        R"({"master_ids": [1]})",
        R"({"leaderboards": []})",
        R"({"leaderboards": {"other": "id"}})",
        R"({"colour": "red"})",
        R"([1, 2])",
        R"({"ad_placement": )",
    };
    for (const auto& text : bad) {
        // Problems pile up across calls, so each text is measured against the count just before it
        // and must add exactly one.
        std::size_t before = settings.problems().size();
        settings.apply(text, "second");
        EXPECT_EQ(settings.problems().size(), before + 1) << text;
    }
    // The values of the first apply outlive all the bad texts, including those that name the same
    // keys.
    EXPECT_EQ(settings.adPlacement(), "video");
    EXPECT_EQ(settings.masterIds(), (std::vector<std::string>{"x"}));
}

} // namespace
} // namespace services
