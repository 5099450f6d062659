/*
 * Checks the stage table in two parts: how installed rows are indexed and checksummed, and how the
 * files a stage names are compared with preset hashes. The first part works on rows built in
 * memory; the second adds a scratch folder set as the single search path. Failures are read from a
 * StopRecorder, made before the call under test.
 */
#include "TableTestUtil.h"

#include "app/UsefulFunction.h"
#include "data/DataDungeonList.h"
#include "engine/files/FileUtils.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using tabletest::checksumText;

namespace {

// Game mode and difficulty are the same in all rows built here, so two rows with equal chapter and
// number share one index place. GetDataDungeon takes mode, chapter, difficulty and number, in that
// order.
std::shared_ptr<DataDungeon> stage(int chapter, int number, const char* spells = "1,1",
                                   std::initializer_list<const char*> files = {}) {
    auto row = DataDungeon::Create();
    row->gameMode = 0;
    row->timeLimit = 120;
    row->ticketCost = 1;
    row->chapterNo = chapter;
    row->stageNo = number;
    row->defaultSpellLevel = spells;
    row->difficulty = 3;
    row->scoreGoal = 500;
    row->scoreStar2 = 800;
    row->rewardItemSet = 7;
    for (const char* file : files) {
        row->stageList.Append(file);
    }
    return row;
}

} // namespace

TEST(DungeonTable, InstallIndexesRowsAndWritesTheirChecksum) {
    auto list = DataDungeonList::Create();
    list->dungeonList.Add("b", stage(1, 2, "1-2", {"adventure/01/aa010302"}));
    list->dungeonList.Add("a", stage(1, 2));
    list->dungeonList.Add("c", stage(2, 1, ""));
    list->Install();
    // The rows come in key order a, b, c although b was added first, and the spell text goes in as
    // written, so the empty one of c leaves two spaces.
    EXPECT_EQ(checksumText(*list), "0 120 1 1 2 1,1 3 500 800 7"
                                   "0 120 1 1 2 1-2 3 500 800 7 adventure/01/aa010302"
                                   "0 120 1 2 1  3 500 800 7");
    const auto b = list->GetDataDungeon(0, 1, 3, 2);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->stageKey, "b"); // the greater key wins the index
    // There is no comma in "1-2": the minus ends the 1 and belongs to the 2, which gives 1 and -2.
    EXPECT_EQ(b->defaultSpellLevels, (std::vector<int>{1, -2}));
    EXPECT_EQ(list->dungeonList.Size(), 3);
    EXPECT_TRUE(list->GetDataDungeon(0, 2, 3, 1)->defaultSpellLevels.empty());

    EXPECT_FALSE(list->GetDataDungeon(0, 9, 0, 1));
    EXPECT_FALSE(list->GetDataDungeon(0, 9, 0, 1));
    EXPECT_EQ(list->m_StageIndex[0].count(9), 0u); // lookups add nothing
}

class StageFileCheck : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() / ("orvik_stage_files_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "background/adventure/01");
        write("background/adventure/01/aa010001.csb", "layout");
        write("background/adventure/01/aa010001.tmx", "map");
        write("background/adventure/01/aa010002.csb", "");
        // The old paths are kept for TearDown. The new ones must be set before the hashes below
        // are taken, since getFileHash is given relative names.
        saved = engine::FileUtils::getInstance()->getSearchPaths();
        engine::FileUtils::getInstance()->setSearchPaths({root.string()});

        list = DataDungeonList::Create();
        // Behind the empty entry stands a file that does not exist, so this stage passes only if
        // the reading stops at the gap.
        list->dungeonList.Add("one", stage(1, 1, "", {"adventure/01/aa010001", "", "adventure/99/none"}));
        list->dungeonList.Add("empty", stage(1, 2, "", {"", "adventure/99/none"}));
        list->dungeonList.Add("unreadable", stage(1, 3, "", {"adventure/01/aa010002"}));
        list->dungeonList.Add("missing", stage(1, 4, "", {"adventure/99/none"}));
        list->Install();
        for (const char* path :
             {"background/adventure/01/aa010001.csb", "background/adventure/01/aa010001.tmx"}) {
            list->m_PresetStageFileHashes[path] =
                static_cast<int>(__UsefulFunction::getFileHash(path).second);
        }
    }
    void TearDown() override {
        engine::FileUtils::getInstance()->setSearchPaths(saved);
        std::filesystem::remove_all(root);
    }
    void write(const std::string& name, const std::string& text) { std::ofstream(root / name) << text; }

    std::filesystem::path root;
    std::vector<std::string> saved;
    std::shared_ptr<DataDungeonList> list;
};

TEST_F(StageFileCheck, MatchingFilesPassAndAnEmptyEntryEndsTheList) {
    tabletest::StopRecorder recorder;
    EXPECT_TRUE(list->checkValidation("one"));
    EXPECT_TRUE(list->checkValidation("empty"));
    EXPECT_TRUE(recorder.stops.empty());
}

TEST_F(StageFileCheck, AChangedMissingUnlistedOrUnreadableFileStopsTheGame) {
    struct Case {
        const char* stageKey;
        const char* reason;
    };
    // Without its hash the map counts as unlisted. The layout of the same stage still matches, so
    // case "one" gets past the .csb and fails at the .tmx.
    list->m_PresetStageFileHashes.erase("background/adventure/01/aa010001.tmx");
    const Case cases[] = {
        {"nowhere", "Found Invalid Data: stage nowhere"},
        {"one", "Found Invalid Data: background/adventure/01/aa010001.tmx"},
        {"missing", "file hash fail: background/adventure/99/none.csb"},
        {"unreadable", "file hash fail: background/adventure/01/aa010002.csb"},
    };
    for (const Case& c : cases) {
        tabletest::StopRecorder recorder;
        EXPECT_FALSE(list->checkValidation(c.stageKey));
        ASSERT_EQ(recorder.stops.size(), 1u) << c.stageKey;
        EXPECT_EQ(recorder.stops[0], c.reason);
    }

    tabletest::StopRecorder recorder;
    // The map is still unlisted, yet the layout alone is reported: the .csb is checked before the
    // .tmx, and the first fault ends the check.
    write("background/adventure/01/aa010001.csb", "layout, changed");
    list->checkValidation("one");
    ASSERT_EQ(recorder.stops.size(), 1u);
    EXPECT_EQ(recorder.stops[0], "Found Invalid Data: background/adventure/01/aa010001.csb");
}

TEST_F(StageFileCheck, AnEmptyFileShowsItsFullPath) {
    tabletest::StopRecorder recorder;
    EXPECT_FALSE(__UsefulFunction::getFileHash("background/adventure/01/aa010002.csb").first);
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0],
              "FILE_READ_FAIL : full_path(" + (root / "background/adventure/01/aa010002.csb").string() + ")");
    // A file that is not found fails as well but adds no message, so the count stays at 1.
    EXPECT_FALSE(__UsefulFunction::getFileHash("background/nothing.csb").first);
    EXPECT_EQ(recorder.messages.size(), 1u);
}
