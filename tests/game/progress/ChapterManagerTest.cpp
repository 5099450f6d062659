/*
 * Checks how the chapter manager turns the player's stage strings into chapter, difficulty and
 * stage states, and how a clear is written back. A test puts strings into the record, rebuilds the
 * model from the stage table and that record, then queries it or reports a clear. Each stage has
 * one digit: 0 is locked, 1 is open, 2 to 4 are cleared with one to three stars. So "3210000000"
 * holds 2 + 1 = 3 stars, and stage 3 is the open one.
 */
#include "progress/ChapterManager.h"

#include "game/progress/ProgressRecordFixture.h"

#include <gtest/gtest.h>

namespace {

using progresstest::ProgressRecordFixture;
using services::DbValue;

// The stars of a clear go to the leaderboard through the running scene, which these tests do not run.
const char* const kNoSceneStop = "no running scene";

class ChapterManagerTest : public ProgressRecordFixture {
protected:
    void SetUp() override {
        ProgressRecordFixture::SetUp();
        signIn();
        useStageTable(5);
        settle();
    }

    // Chapter records in the order of their difficulties; the chapters named here are unlocked.
    void holdChapter(int chapter, const std::vector<std::string>& stages, bool locked = false) {
        // Changes the record in memory only; the model does not see it before reload().
        // Difficulties beyond the given strings keep what they held.
        AdventureChapterDb& entry = record().chapters[chapter];
        entry.locked = locked;
        for (size_t d = 0; d < stages.size(); ++d) {
            entry.stages[d] = stages[d];
        }
    }

    // The stage table comes first: the record is then laid over the stages it defines, and states
    // from an earlier load are gone.
    void reload() {
        chapters().resetStageInfosByXmlData();
        chapters().loadDataFromUserDb();
    }

    // The flag starts at true, so a false result shows that the manager set it, even for a clear
    // it refuses.
    bool clear(int chapter, int difficulty, int stage, int stars) {
        bool firstClear = true;
        chapters().updateDataByStageClear(0, chapter, difficulty, stage, stars, firstClear);
        return firstClear;
    }

    std::string storedStages(int chapter, int difficulty) {
        const DbValue value = stored()
                                  .child("adventure_chapter")
                                  .child("chapter_" + std::to_string(chapter))
                                  .child("difficulty_" + std::to_string(difficulty));
        return value.isNull() ? std::string() : value.asString();
    }

    std::vector<int> lastPlay() {
        return {chapters().getLastPlayedChapterNo(), chapters().getLastPlayedStageDifficulty(),
                chapters().getLastPlayedStageNo()};
    }

    // Every stop so far was the star submission's.
    void expectOnlySubmissionStops(size_t clears) {
        // Both counts must match, so a single stop with another reason fails the check.
        EXPECT_EQ(stops.size(), clears);
        EXPECT_EQ(count(stops, kNoSceneStop), static_cast<int>(clears));
    }
};

// Two full difficulties give 2 * 10 * 3 = 60 stars, and the second one moves the chapter state one
// step on, hence the + 1. The last play is the open stage of the highest difficulty that has one:
// difficulty 2, stage 1.
TEST_F(ChapterManagerTest, TheRecordDecidesStatesStarsAndTheLastPlay) {
    holdChapter(1, {"4444444444", "4444444444", "1000000000", "0000000000"});
    reload();
    std::shared_ptr<ChapterInfo> first = chapters().getChapterInfo(0, 1);
    EXPECT_EQ(first->state, CHAPTER_STATE_DIFFICULTY_0_CLEARED + 1);
    EXPECT_EQ(first->totalStars, 60);
    EXPECT_EQ(lastPlay(), std::vector<int>({1, 2, 1}));
    EXPECT_EQ(chapters().getDifficultyInfo(0, 1, 2)->stars, 0);
    EXPECT_TRUE(chapters().getDifficultyInfo(0, 1, 1)->isAllCleared);
    EXPECT_FALSE(chapters().getDifficultyInfo(0, 1, 2)->isAllCleared);
    // Behind a chapter with a cleared difficulty the next one waits for its key; the rest are locked.
    EXPECT_EQ(chapters().getChapterInfo(0, 2)->state, CHAPTER_STATE_UNLOCKABLE);
    EXPECT_EQ(chapters().getChapterInfo(0, 3)->state, CHAPTER_STATE_LOCKED);
    EXPECT_EQ(chapters().getUnlockableChapterNo(0), 2);
    EXPECT_EQ(chapters().getMaxReleasedChapterNo(0), 5);

    // An unlocked chapter two is open; the last play moves to the highest chapter with an open stage.
    holdChapter(2, {"3210000000"});
    reload();
    EXPECT_EQ(chapters().getChapterInfo(0, 2)->state, CHAPTER_STATE_OPEN);
    EXPECT_EQ(chapters().getChapterInfo(0, 2)->totalStars, 3);
    EXPECT_EQ(lastPlay(), std::vector<int>({2, 0, 3}));
    EXPECT_EQ(chapters().getClearedStageCount(0, 2, 0), 2);
    EXPECT_EQ(chapters().getLastPlayableStageNo(0, 2, 0), 3);
    EXPECT_EQ(chapters().getLastPlayableStageNo(0, 1, 0), 10) << "ten cleared stages, no eleventh";
    EXPECT_EQ(chapters().getUnlockableChapterNo(0), -1);
    EXPECT_TRUE(stops.empty());
}

// The strings have nine, eleven and no characters where ten are needed. The first difficulty stays
// valid and the list is emptied in each round, so the one stop belongs to the bad second string.
TEST_F(ChapterManagerTest, AStageStringOfAnotherLengthStops) {
    for (const char* stages : {"100000000", "10000000000", ""}) {
        stops.clear();
        holdChapter(2, {"1000000000", stages});
        reload();
        EXPECT_EQ(stops.size(), 1u) << '"' << stages << '"';
    }
}

// Difficulty 1 starts with 3 + 2 + 1 = 6 stars and stage 4 open. Two stars turn the 1 of stage 4
// into 3, and the 0 of stage 5 becomes 1: "4323100000". The full difficulty 0 adds the 30.
TEST_F(ChapterManagerTest, AFirstClearRecordsItsStarsAndOpensTheNextStage) {
    holdChapter(1, {"4444444444", "4321000000"});
    reload();
    EXPECT_TRUE(clear(1, 1, 4, 2));
    EXPECT_EQ(record().chapters[1].stages[1], "4323100000");
    EXPECT_EQ(chapters().getChapterInfo(0, 1)->totalStars, 30 + 6 + 2);
    EXPECT_EQ(storedStages(1, 1), "4323100000");
    EXPECT_EQ(storedStages(1, 0), "4444444444") << "all four strings are saved";

    // Stars only rise; a replay is never a first clear.
    EXPECT_FALSE(clear(1, 1, 4, 1));
    EXPECT_EQ(record().chapters[1].stages[1], "4323100000");
    EXPECT_FALSE(clear(1, 1, 4, 3));
    EXPECT_EQ(record().chapters[1].stages[1], "4324100000");
    EXPECT_EQ(chapters().getChapterInfo(0, 1)->totalStars, 30 + 6 + 3);
    // Three clears but two stops: the one-star replay raises nothing and submits nothing.
    expectOnlySubmissionStops(2);
    restart();
    EXPECT_EQ(record().chapters.at(1).stages[1], "4324100000");
}

// Stage 10 is the last one open in difficulty 0 of chapter 3. Its clear changes two more strings:
// stage 1 opens in difficulty 1 and in the first difficulty of chapter 4. Until then chapter 4 is
// locked, because chapter 3 has no cleared difficulty.
TEST_F(ChapterManagerTest, ClearingTheTenthStageOpensTheNextDifficultyAndChapter) {
    for (int chapter = 1; chapter <= 2; ++chapter) {
        holdChapter(chapter, {"4444444444", "4444444444"});
    }
    holdChapter(3, {"4444444441"});
    holdChapter(4, {}, true);
    reload();
    ASSERT_EQ(chapters().getChapterInfo(0, 4)->state, CHAPTER_STATE_LOCKED);
    EXPECT_TRUE(clear(3, 0, 10, 1));
    EXPECT_EQ(record().chapters[3].stages[1], "1000000000");
    EXPECT_EQ(chapters().getChapterInfo(0, 3)->state, CHAPTER_STATE_DIFFICULTY_0_CLEARED);
    EXPECT_EQ(chapters().getStageInfo(0, 3, 1, 1)->state, STAGE_STATE_OPEN);
    EXPECT_EQ(chapters().getChapterInfo(0, 4)->state, CHAPTER_STATE_UNLOCKABLE);
    EXPECT_EQ(record().chapters[4].stages[0], "1000000000");
    EXPECT_TRUE(record().chapters[4].locked) << "the next chapter still needs its key";
    EXPECT_EQ(storedStages(3, 1), "1000000000");
    EXPECT_EQ(storedStages(4, 0), "1000000000");
    expectOnlySubmissionStops(1);
}

// The model ends at chapter 5, yet the clear leaves an open first stage for chapter 6 in the
// record and the database: the record runs one chapter ahead.
TEST_F(ChapterManagerTest, AClearInTheLastReleasedChapterPreparesTheNextOne) {
    for (int chapter = 1; chapter <= 4; ++chapter) {
        holdChapter(chapter, {"4444444444"});
    }
    holdChapter(5, {"2222222221"});
    reload();
    EXPECT_TRUE(clear(5, 0, 10, 2));
    EXPECT_EQ(record().chapters[6].stages[0], "1000000000");
    EXPECT_FALSE(chapters().isStageExist(0, 6, 0, 1));
    EXPECT_EQ(storedStages(6, 0), "1000000000");
    expectOnlySubmissionStops(1);

    // A chapter still to come that already holds progress is a damaged record.
    holdChapter(6, {"2000000000"});
    // Chapter 5 is put back so that stage 10 is open again and the same clear completes the
    // difficulty once more.
    holdChapter(5, {"2222222221"});
    reload();
    stops.clear();
    clear(5, 0, 10, 2);
    EXPECT_EQ(count(stops, "not released yet"), 1);
}

TEST_F(ChapterManagerTest, TheLastChapterOpensOnlyItsNextDifficulty) {
    useStageTable(40);
    for (int chapter = 1; chapter < 40; ++chapter) {
        holdChapter(chapter, {"4444444444"});
    }
    holdChapter(40, {"4444444441"});
    reload();
    EXPECT_TRUE(clear(40, 0, 10, 3));
    EXPECT_EQ(record().chapters[40].stages[1], "1000000000");
    // Asked with count(), because the index operator would create the very entry that has to be
    // absent.
    EXPECT_EQ(record().chapters.count(41), 0u);
    expectOnlySubmissionStops(1);
}

TEST_F(ChapterManagerTest, AClearThatOpensNothingNewKeepsWhatIsAlreadyOpen) {
    // The next stage is already cleared (a record changed by the cheat console): opening keeps its stars.
    holdChapter(1, {"1300000000"});
    reload();
    EXPECT_TRUE(clear(1, 0, 1, 1));
    EXPECT_EQ(record().chapters[1].stages[0], "2300000000");
    expectOnlySubmissionStops(1);
}

// A clear brings one to three stars, so 0, 4 and -1 are refused, as are stage 11 and chapter 9,
// which the table lacks. The five refusals log at least five errors, and no stop means that
// nothing was submitted.
TEST_F(ChapterManagerTest, ImpossibleClearsRecordNothing) {
    holdChapter(1, {"1000000000"});
    reload();
    for (int stars : {0, 4, -1}) {
        EXPECT_FALSE(clear(1, 0, 1, stars)) << stars;
    }
    EXPECT_FALSE(clear(1, 0, 11, 2));
    EXPECT_FALSE(clear(9, 0, 1, 2));
    EXPECT_EQ(record().chapters[1].stages[0], "1000000000");
    EXPECT_EQ(storedStages(1, 0), "1000000000");
    EXPECT_TRUE(stops.empty());
    EXPECT_GE(count(errors->errors, "function:"), 5);
}

TEST_F(ChapterManagerTest, QueriesForWhatTheModelLacksGiveNothing) {
    reload();
    errors->errors.clear();
    EXPECT_FALSE(chapters().getChapterInfo(0, 6));
    EXPECT_FALSE(chapters().getDifficultyInfo(0, 1, 4));
    EXPECT_FALSE(chapters().getStageInfo(0, 1, 0, 11));
    EXPECT_FALSE(chapters().getChapterInfo(1, 1));
    EXPECT_EQ(count(errors->errors, "function:get"), 4);
    EXPECT_FALSE(chapters().isStageExist(0, 1, 0, 11));
    EXPECT_TRUE(chapters().isStageExist(0, 5, 3, 10));
    EXPECT_EQ(count(errors->errors, "function:get"), 4) << "asking whether a stage exists never logs";
    EXPECT_TRUE(chapters().getChapterInfos(1).empty());
    EXPECT_EQ(chapters().getChapterInfos(0).size(), 5u);
    EXPECT_EQ(chapters().getStageInfos(0, 2, 3).size(), 10u);

    // A second row for a stage is ignored.
    auto twin = DataDungeon::Create();
    // With the other fields as Create() leaves them, these two numbers name a stage that the model
    // already holds.
    twin->chapterNo = 1;
    twin->stageNo = 1;
    std::shared_ptr<DataDungeon> original = chapters().getStageInfo(0, 1, 0, 1)->dungeon;
    chapters().addStageInfo(twin);
    EXPECT_EQ(chapters().getStageInfo(0, 1, 0, 1)->dungeon, original);
    EXPECT_EQ(count(errors->errors, "function:addStageInfo"), 1);
}

TEST_F(ChapterManagerTest, UnlockingOpensAChapterAndSavesItsLock) {
    holdChapter(1, {"4444444444"});
    // holdChapter() saves nothing, so chapter 1 is written out here for the restart below to find
    // it.
    user().setDataToServer("adventure_chapter", 1);
    reload();
    chapters().unlockChapter(0, 2);
    EXPECT_EQ(chapters().getChapterInfo(0, 2)->state, CHAPTER_STATE_OPEN);
    EXPECT_EQ(stored().child("adventure_chapter").child("chapter_2").child("locked"), DbValue(false));
    restart();
    EXPECT_EQ(chapters().getChapterInfo(0, 2)->state, CHAPTER_STATE_OPEN);
    EXPECT_TRUE(stops.empty());

    chapters().unlockChapter(0, 9);
    EXPECT_EQ(stops.size(), 1u);
}

// Choosing chapter 1 picks its highest difficulty with an open stage, which is 1, and there stage
// 3 of "4410000000". Difficulty 0 has ten cleared stages and no open one, so that choice falls to
// stage 1. Stage 7 then survives the same choices made again; a reset on an equal choice would
// lose it.
TEST_F(ChapterManagerTest, TheLastPlayFollowsTheChosenChapterAndDifficulty) {
    holdChapter(1, {"4444444444", "4410000000"});
    holdChapter(2, {"2100000000"});
    reload();
    ASSERT_EQ(lastPlay(), std::vector<int>({2, 0, 2}));
    chapters().setLastPlayedChapterNo(1);
    EXPECT_EQ(lastPlay(), std::vector<int>({1, 1, 3})) << "a new chapter starts at its last open stage";
    chapters().setLastPlayedStageDifficulty(0);
    EXPECT_EQ(lastPlay(), std::vector<int>({1, 0, 1}));
    chapters().setLastPlayedStageNo(7);
    chapters().setLastPlayedStageDifficulty(0);
    chapters().setLastPlayedChapterNo(1);
    EXPECT_EQ(lastPlay(), std::vector<int>({1, 0, 7})) << "the same choice again changes nothing";
}

} // namespace
