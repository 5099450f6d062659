#pragma once

#include "progress/ProgressTypes.h"

#include <map>
#include <memory>
#include <string>

class CUserManager;
class DataDungeon;
struct AdventureChapterDb;

using GameMode = int;
using StageDifficulty = int;

struct StageInfo {
    std::shared_ptr<DataDungeon> dungeon;
    int state = STAGE_STATE_LOCKED;
    int stars = 0;
};

struct DifficultyInfo {
    bool isAllCleared = false;
    int stars = 0;
    std::map<int, std::shared_ptr<StageInfo>> stages; // by stage number
};

struct ChapterInfo {
    GameMode gameMode = 0;
    int chapterNo = 0;
    int state = CHAPTER_STATE_LOCKED;
    int totalStars = 0;
    int lastOpenDifficulty = 0;
    int lastOpenStage = 0;
    std::map<StageDifficulty, std::shared_ptr<DifficultyInfo>> difficulties;
};

struct LastPlayInfo {
    int chapterNo = 1;
    StageDifficulty difficulty = 0;
    int stageNo = 1;
};

// The progress model of the chapter list, stage list, ready and result popups, made from the stage
// table and the player's chapter records: which chapters, difficulties and stages exist and are open,
// the stars of each stage, and where the player last played. It applies a clear (stars only rise; the
// next stage, difficulty or chapter opens), unlocks a chapter and submits the total of stars to its
// leaderboard. Every change is written to the record first and saved.
class ChapterManager {
public:
    static constexpr int STAGES_PER_DIFFICULTY = 10;
    static constexpr int DIFFICULTY_COUNT = 4;
    static constexpr int MAX_CHAPTER = 40;

    using ChapterMap = std::map<int, std::shared_ptr<ChapterInfo>>;
    using DifficultyMap = std::map<StageDifficulty, std::shared_ptr<DifficultyInfo>>;
    using StageMap = std::map<int, std::shared_ptr<StageInfo>>;

    void resetStageInfosByXmlData();
    void addStageInfo(std::shared_ptr<DataDungeon> row);
    // A stage string of another length than 10 stops the game.
    void loadDataFromUserDb();

    // A missing record gives an empty pointer and an assertion line.
    std::shared_ptr<ChapterInfo> getChapterInfo(GameMode mode, int chapter) const;
    std::shared_ptr<DifficultyInfo> getDifficultyInfo(GameMode mode, int chapter,
                                                      StageDifficulty difficulty) const;
    std::shared_ptr<StageInfo> getStageInfo(GameMode mode, int chapter, StageDifficulty difficulty,
                                            int stage) const;
    bool isStageExist(GameMode mode, int chapter, StageDifficulty difficulty, int stage) const;
    const ChapterMap& getChapterInfos(GameMode mode);
    const DifficultyMap& getDifficultyInfos(GameMode mode, int chapter);
    const StageMap& getStageInfos(GameMode mode, int chapter, StageDifficulty difficulty);
    int getClearedStageCount(GameMode mode, int chapter, StageDifficulty difficulty) const;
    int getLastPlayableStageNo(GameMode mode, int chapter, StageDifficulty difficulty) const;
    int getMaxReleasedChapterNo(GameMode mode) const;
    int getUnlockableChapterNo(GameMode mode) const;

    void setLastPlayedGameMode(GameMode mode) { _lastPlayedGameMode = mode; }
    GameMode getLastPlayedGameMode() const { return _lastPlayedGameMode; }
    void setLastPlayedChapterNo(int chapter);
    void setLastPlayedStageDifficulty(StageDifficulty difficulty);
    void setLastPlayedStageNo(int stage);
    int getLastPlayedChapterNo() const;
    StageDifficulty getLastPlayedStageDifficulty() const;
    int getLastPlayedStageNo() const;

    // A chapter the model lacks stops the game.
    void unlockChapter(GameMode mode, int chapter);
    void updateDataByStageClear(GameMode mode, int chapter, StageDifficulty difficulty, int stage, int stars,
                                bool& isFirstClear);
    void submitTotalStarPointToLeaderBoard(GameMode mode);

private:
    // The last play of the last played mode, made when it is first changed; a mode never played reads
    // as a new player's.
    std::shared_ptr<LastPlayInfo> lastPlayInfo();
    const LastPlayInfo& lastPlay() const;
    // Reads one chapter's record into its model; false after a stop for a malformed record.
    bool loadChapter(ChapterInfo& chapter, const AdventureChapterDb& record);
    // What a first clear opens in the record: the next stage, the next difficulty, the next chapter.
    void openAfterFirstClear(GameMode mode, int chapter, StageDifficulty difficulty, int stage,
                             CUserManager& user);
    static void openStage(std::string& stages, int index);

    std::map<GameMode, ChapterMap> _chapters;
    GameMode _lastPlayedGameMode = 0;
    std::map<GameMode, std::shared_ptr<LastPlayInfo>> _lastPlayInfos;
    std::map<GameMode, int> _releasedChapters;
};
