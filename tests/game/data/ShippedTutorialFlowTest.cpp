/*
 * Loads the shipped game tables from the resource folder and walks the tutorial steps, looking up
 * what their string arguments name: texts, stages, video files, floor plates and other tutorials.
 * SetUp changes shared singletons (search paths, tile size, stop hook) before it loads the tables,
 * and TearDown puts the kept values back and clears the hook. Both tests start from flows(), which
 * groups steps by tutorial key, and read the start rule from the first step of a group. Steps with
 * Func 1 are checked as a shape with a text, the others against kFunctions.
 */
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/DataTutorialFlow.h"
#include "data/DataTutorialFlowList.h"
#include "data/DataUiStringList.h"
#include "data/ResourceManager.h"
#include "engine/files/FileUtils.h"
#include "engine/tilemap/TMXMapInfo.h"
#include "framework/util/StringUtil.h"
#include "progress/ProgressTypes.h"
#include "stage/CTilemapInfo.h"
#include "stage/InGameObjectInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// The shipped tutorial flow, held to what the tutorial engine and the screens can carry out: a step
// the engine cannot finish, a text that is missing or a plate the stage does not have leaves the
// player under a tutorial that swallows every touch, with no way on.
namespace {

// The function steps the engine performs or a screen ends, with how many arguments each takes
// (-1: any number from one).
const std::map<std::string, int> kFunctions = {
    {"NAVI_DESC", 2},
    {"NAVI_IMAGE", 2},
    {"LOAD_INGAME", 1},
    {"PAUSE_INGAME", 0},
    {"RESUME_INGAME", 0},
    {"SHOW_SKILL_BUTTON", 1},
    {"HIDE_SKILL_BUTTON", 1},
    {"SHOW_INGAME_TOP_UI", 0},
    {"HIDE_INGAME_TOP_UI", 0},
    {"SHOW_PAUSE_BUTTON", 0},
    {"HIDE_PAUSE_BUTTON", 0},
    {"SHOW_REPLAY_VIDEO_BUTTON", 0},
    {"HIDE_REPLAY_VIDEO_BUTTON", 0},
    {"HIDE_CHECK_POINT", 0},
    {"GO_HOME", 0},
    {"WAIT_TRIGGER", -1},
    {"DELAY_TIME", 1},
    {"SET_SPELL_LEVEL_TO_MAX", 1},
    {"SHOW_ACHIEVEMENT_POPUP", 0},
    {"RESET_TUTO", 1},
    {"SHOW_CHAPTER_LIST", 0},
    {"SHOW_STAGE_LIST", 1},
    {"SHOW_ADVENTURE_READY_POPUP", 1},
    {"GO_IN_GAME", 0},
    {"GET_ACHIEVEMENT_REWARD", 1},
    {"PLAY_VIDEO", -1},
};

// The step check appends "(" to these words before it counts them, so "circle(" counts as a shape
// while the bare word "circle" does not.
const char* const kShapes[] = {"area", "rect", "circle", "polygon"};

// Empty pieces are dropped: "a,,b" gives two pieces and an empty text gives none, which is what
// the functions with an argument count of 0 rely on. Spaces are kept as part of a piece.
std::vector<std::string> split(const std::string& text) {
    std::vector<std::string> pieces;
    std::stringstream in(text);
    for (std::string piece; std::getline(in, piece, ',');) {
        if (!piece.empty()) {
            pieces.push_back(piece);
        }
    }
    return pieces;
}

int countOf(const std::string& text, const std::string& word) {
    int count = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        ++count;
    }
    return count;
}

class ShippedTutorialFlow : public ::testing::Test {
protected:
    void SetUp() override {
        files = engine::FileUtils::getInstance();
        keptPaths = files->getSearchPaths();
        files->setSearchPaths({ORVIK_RES_DIR});
        keptTileSize = CEnv::getInstance()->getTileSize();
        CEnv::getInstance()->setTileSize(64, 64);
        // The hook has to be in place before LoadScriptData, so that a stop raised while loading
        // is recorded here and reported by the assertion on stops below.
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        tables = CSingletonBase<ResourceManager>::getInstance();
        tables->LoadScriptData(false);
        // A failed ASSERT in SetUp keeps the test body from running, so flows() can use this list
        // without a null check; TearDown still runs.
        ASSERT_NE(tables->m_DataTutorialFlowList, nullptr);
        ASSERT_TRUE(stops.empty()) << stops.front();
    }
    void TearDown() override {
        // The hook's lambda holds this fixture's address and must be gone before the fixture is
        // destroyed.
        GameStop::SetHook({});
        files->setSearchPaths(keptPaths);
        CEnv::getInstance()->setTileSize(int(keptTileSize.width), int(keptTileSize.height));
    }

    const std::map<int, std::vector<std::shared_ptr<DataTutorialFlow>>>& flows() const {
        return tables->m_DataTutorialFlowList->m_StepsByKey;
    }

    bool hasText(const std::string& key) const {
        return tables->m_DataUiStringList->List.Contains(Util::String(key.c_str()));
    }

    std::shared_ptr<DataDungeon> dungeon(const std::string& key) const {
        const int index = tables->m_DataDungeonList->dungeonList.FindIndex(Util::String(key.c_str()));
        return index >= 0 ? tables->m_DataDungeonList->dungeonList.ValueAtIndex(index) : nullptr;
    }

    // The trigger keys of the floor plates of a stage's map, read once a stage.
    const std::set<std::string>& plates(const std::string& stageKey) {
        auto known = platesByStage.find(stageKey);
        if (known != platesByStage.end()) {
            return known->second;
        }
        // The empty set is stored before anything is read, so a stage without a row or with a map
        // that fails to load is remembered as having no plates and is not tried again. References
        // into a std::map stay valid when other stages are added later.
        std::set<std::string>& keys = platesByStage[stageKey];
        std::shared_ptr<DataDungeon> row = dungeon(stageKey);
        if (row == nullptr || row->stageList.Size() == 0) {
            return keys;
        }
        CTilemapInfo tilemap;
        auto map = engine::TMXMapInfo::create(
            files->fullPathForFilename(formatA("background/%s.tmx", row->stageList[0].c_str())));
        if (!tilemap.init() || map == nullptr || !tilemap.loadTmx(*map)) {
            return keys;
        }
        for (const auto& [type, record] : *tilemap.tmxInfo()->stageMap.at(0)) {
            if (type == OBJECT_TYPE_BUTTON && !record->triggerKey.empty()) {
                keys.insert(record->triggerKey);
            }
        }
        return keys;
    }

    engine::FileUtils* files = nullptr;
    std::vector<std::string> keptPaths;
    engine::Size keptTileSize;
    std::vector<std::string> stops;
    ResourceManager* tables = nullptr;
    std::map<std::string, std::set<std::string>> platesByStage;
};

TEST_F(ShippedTutorialFlow, EachTutorialStartsByAKnownRuleAndIsCompletedOnce) {
    // Without this check an empty table would pass, as the loop would have nothing to look at.
    ASSERT_FALSE(flows().empty());
    for (const auto& [key, steps] : flows()) {
        const DataTutorialFlow& first = *steps.front();
        EXPECT_GE(first.StartCond, TUTORIAL_START_TYPE_HOME) << "tutorial " << key;
        EXPECT_LE(first.StartCond, TUTORIAL_START_TYPE_INGAME_TUTORIAL_NOT_COMPLETED) << "tutorial " << key;
        // -1 stands for no earlier tutorial; another value has to be a key of the map, where count
        // gives 0 or 1.
        if (first.PreTutorial != -1) {
            EXPECT_EQ(flows().count(first.PreTutorial), 1u)
                << "tutorial " << key << " waits for a missing one";
        }
        if (first.StartCond == TUTORIAL_START_TYPE_INGAME_STAGE ||
            first.StartCond == TUTORIAL_START_TYPE_READY_NEW_STAGE) {
            EXPECT_NE(dungeon(first.StartArg.AsStdString()), nullptr) << "tutorial " << key;
        }
        int completions = 0;
        for (const auto& step : steps) {
            completions += step->IsStepToSendCompletionPacket ? 1 : 0;
        }
        EXPECT_EQ(completions, 1) << "tutorial " << key;
    }
}

TEST_F(ShippedTutorialFlow, EveryStepCanBeCarriedOutAndEnded) {
    for (const auto& [key, steps] : flows()) {
        const DataTutorialFlow& first = *steps.front();
        // The stage the tutorial is played on, for the plates its steps wait for.
        std::string stage =
            first.StartCond == TUTORIAL_START_TYPE_INGAME_STAGE ? first.StartArg.AsStdString() : "";
        for (size_t i = 0; i < steps.size(); ++i) {
            const DataTutorialFlow& step = *steps[i];
            const std::string where = "tutorial " + std::to_string(key) + " step " + std::to_string(i);
            const std::string name = step.FuncArg1.AsStdString();
            const std::vector<std::string> args = split(step.FuncArg2.AsStdString());
            if (step.Func == 1) {
                int shapes = 0;
                for (const char* shape : kShapes) {
                    shapes += countOf(name, std::string(shape) + "(");
                }
                // Counts are summed over the four words, so one rect( passes, while rect( with
                // circle( gives 2 and a text without a shape gives 0.
                EXPECT_EQ(shapes, 1) << where << ": " << name;
                if (name.find("desc(") != std::string::npos) {
                    EXPECT_NE(name.find("area("), std::string::npos) << where << ": a callout needs an area";
                    const bool sideways =
                        name.find("left") != std::string::npos || name.find("right") != std::string::npos;
                    EXPECT_TRUE(sideways) << where << ": a callout line never ends without a side";
                }
                EXPECT_TRUE(hasText(step.FuncArg2.AsStdString()))
                    << where << ": " << step.FuncArg2.AsStdString();
                continue;
            }
            auto function = kFunctions.find(name);
            // An unknown name ends the whole test, because the next line would read through the
            // end iterator.
            ASSERT_NE(function, kFunctions.end()) << where << ": unknown function '" << name << "'";
            if (function->second >= 0) {
                EXPECT_EQ(args.size(), size_t(function->second)) << where << ": " << name;
            } else {
                EXPECT_FALSE(args.empty()) << where << ": " << name;
            }
            // The argument count is tested again here since the EXPECT above records a mismatch
            // and goes on; without it args[1] could lie past the end.
            if ((name == "NAVI_DESC" || name == "NAVI_IMAGE") && args.size() == 2) {
                EXPECT_TRUE(name == "NAVI_IMAGE" || hasText(args[0])) << where << ": " << args[0];
                EXPECT_TRUE(hasText(args[1])) << where << ": " << args[1];
            } else if (name == "LOAD_INGAME" && args.size() == 1) {
                EXPECT_NE(dungeon(args[0]), nullptr) << where << ": " << args[0];
            } else if ((name == "SHOW_SKILL_BUTTON" || name == "HIDE_SKILL_BUTTON") && args.size() == 1) {
                const int spell = std::atoi(args[0].c_str());
                EXPECT_TRUE(spell >= 0 && spell <= 3) << where;
            } else if (name == "DELAY_TIME" && args.size() == 1) {
                // atof gives 0.0 for text that is not a number, so such a delay fails here as well
                // as zero and negative ones.
                EXPECT_GT(std::atof(args[0].c_str()), 0.0) << where;
            } else if (name == "RESET_TUTO" && args.size() == 1) {
                EXPECT_EQ(flows().count(std::atoi(args[0].c_str())), 1u) << where;
            } else if (name == "PLAY_VIDEO") {
                // The video and its title, then each subtitle's time and text, in the order they show.
                EXPECT_TRUE(args.size() >= 4 && args.size() % 2 == 0)
                    << where << ": " << step.FuncArg2.AsStdString();
                const std::string& video = args[0];
                // "intro.mp4" gives the stem "intro" and so asks for intro_begin.png and
                // intro_end.png beside the video. Without ".mp4" rfind gives npos and the whole
                // name becomes the stem.
                const std::string stem = video.substr(0, video.rfind(".mp4"));
                for (const std::string& file : {video, stem + "_begin.png", stem + "_end.png"}) {
                    EXPECT_TRUE(files->isFileExist(file)) << where << ": no " << file;
                }
                EXPECT_TRUE(args.size() > 1 && hasText(args[1])) << where;
                // Starts at zero and then holds the time of the subtitle before, so a negative
                // first time fails and two equal times pass.
                double shown = 0.0;
                // With six arguments n takes 2 and 4, reading the pairs 2/3 and 4/5; the n + 1
                // bound keeps a lone last time from being read without its text.
                for (size_t n = 2; n + 1 < args.size(); n += 2) {
                    const double time = std::atof(args[n].c_str());
                    EXPECT_GE(time, shown) << where << ": subtitle " << args[n + 1] << " out of order";
                    shown = time;
                    EXPECT_TRUE(hasText(args[n + 1])) << where << ": " << args[n + 1];
                }
            } else if (name == "WAIT_TRIGGER" && !args.empty() && args[0].find("tuto_region_") == 0) {
                // stage is set just for tutorials that start by TUTORIAL_START_TYPE_INGAME_STAGE;
                // for the others there is no map to search, so a plate step ends the test here.
                ASSERT_FALSE(stage.empty()) << where << ": a plate is waited for outside a stage";
                EXPECT_EQ(plates(stage).count(args[0]), 1u)
                    << where << ": no plate " << args[0] << " in " << stage;
            }
        }
    }
}

} // namespace
