/*
 * Builds a tree of chapters, difficulties and stages from the stage table, then fills in states
 * and stars from the player's chapter records. The table must be read first, because loading the
 * records updates entries of the tree and adds none. A stage clear edits the record strings,
 * queues them for saving, reloads the tree from them and then sums the stars of the reloaded tree.
 * The lookups read the tree alone. The last play is kept per game mode, and a reload sets that of
 * the record mode afresh.
 */
#include "progress/ChapterManager.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "data/DataDungeon.h"
#include "data/DataDungeonList.h"
#include "data/ResourceManager.h"
#include "progress/CUserManager.h"
#include "progress/LayerBaseGpgService.h"
#include "progress/ProgressAssert.h"
#include "progress/UserDbKeys.h"
#include "services/settings/Settings.h"
#include "ui/LayerDebugView.h"

#include <algorithm>

namespace {

// The chapter records carry no game mode; they belong to this one.
constexpr GameMode kRecordGameMode = 0;
// One character per stage, so its length has to match STAGES_PER_DIFFICULTY. openAfterFirstClear
// compares an unreleased chapter's string with it to see that nothing was opened there before.
const std::string kLockedStages = "0000000000";

// Callers test the result for null before they touch a record.
CUserManager* userManager() {
    return CSingletonBase<CEnv>::getInstance()->getUserManager();
}

// Null when there is no application object; the load then skips its trace line and is otherwise
// unaffected.
LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

void stop(const std::string& reason) {
    GameStop::Stop("ChapterManager: " + reason);
}

// The record character of a stage state: '0' locked, '1' open, '2' to '4' cleared with stars.
char stageCharacter(int state) {
    // Digits are consecutive characters, so state 3, a clear with two stars, gives '3'.
    // loadChapter goes the other way by subtracting '0'.
    return static_cast<char>('0' + state);
}

// The getters that return a map by reference need something that outlives the call when nothing is
// found. Being constant, this shared instance stays empty.
template <typename Map> const Map& emptyMap() {
    static const Map empty;
    return empty;
}

} // namespace

// ---- building ----

void ChapterManager::resetStageInfosByXmlData() {
    // Both maps go together, since the released numbers are derived from the rows added below. New
    // entries start locked and without stars, so loadDataFromUserDb has to run before the states
    // mean anything.
    _chapters.clear();
    _releasedChapters.clear();
    std::shared_ptr<DataDungeonList> table =
        CSingletonBase<ResourceManager>::getInstance()->m_DataDungeonList;
    if (!table) {
        return;
    }
    for (int i = 0; i < table->dungeonList.Size(); ++i) {
        addStageInfo(table->dungeonList.ValueAtIndex(i));
    }
}

// Hangs one table row into the tree and makes its chapter and difficulty when the row is the first
// to name them. Rows may come in any order of number, because the maps sort them.
void ChapterManager::addStageInfo(std::shared_ptr<DataDungeon> row) {
    if (!row) {
        PROGRESS_ASSERT(row);
        return;
    }
    std::shared_ptr<ChapterInfo>& chapter = _chapters[row->mode][row->chapterNo];
    if (!chapter) {
        chapter = std::make_shared<ChapterInfo>();
        chapter->gameMode = row->mode;
        chapter->chapterNo = row->chapterNo;
        int& released = _releasedChapters[row->mode];
        // The highest number counts, not how many chapters there are: rows for chapters 1, 2 and 5
        // give 5, and loadDataFromUserDb passes over the gap at 3 and 4.
        released = std::max(released, row->chapterNo);
    }
    std::shared_ptr<DifficultyInfo>& difficulty = chapter->difficulties[row->stageDifficulty];
    if (!difficulty) {
        difficulty = std::make_shared<DifficultyInfo>();
    }
    if (difficulty->stages.count(row->stageNo) != 0) {
        // A second row for one stage: the first one stays.
        PROGRESS_ASSERT(difficulty->stages.count(row->stageNo) == 0);
        return;
    }
    auto stage = std::make_shared<StageInfo>();
    stage->dungeon = row;
    difficulty->stages[row->stageNo] = stage;
}

// Works from the records in memory and reads nothing from the server. It runs again after each
// recorded clear, so a last play chosen before is replaced by the furthest open stage.
void ChapterManager::loadDataFromUserDb() {
    _lastPlayInfos[kRecordGameMode] = std::make_shared<LastPlayInfo>();
    _lastPlayedGameMode = kRecordGameMode;
    CUserManager* user = userManager();
    const int released = getMaxReleasedChapterNo(kRecordGameMode);
    // True until the first chapter, in number order, that has no fully cleared difficulty. That
    // one is the frontier: unlockable while its record is locked, otherwise open. With difficulty
    // 0 done in chapters 1 and 2 alone, chapter 3 is the frontier and chapter 4 stays locked.
    bool carry = true;
    for (int number = 1; user != nullptr && number <= released; ++number) {
        auto found = _chapters[kRecordGameMode].find(number);
        if (found == _chapters[kRecordGameMode].end()) {
            // The stage table leaves a gap among its chapters; nothing can be shown for this one.
            PROGRESS_ASSERT(found != _chapters[kRecordGameMode].end());
            continue;
        }
        ChapterInfo& chapter = *found->second;
        const AdventureChapterDb& record = user->getAdventureChapterDb(number);
        if (!loadChapter(chapter, record)) {
            return;
        }
        if (carry) {
            if (chapter.state == CHAPTER_STATE_LOCKED) {
                chapter.state = record.locked ? CHAPTER_STATE_UNLOCKABLE : CHAPTER_STATE_OPEN;
                carry = false;
            }
        }
    }
    if (LayerDebugView* view = debugView()) {
        view->outputDebugString(
            DEBUG_LOG_DETAIL, SUB_DEBUG_LOG_OUT_GAME,
            "SetDataFromUserDb() => game_mode(%d) max_chapter(%d) last_played_info(%d, %d, %d)",
            kRecordGameMode, released, getLastPlayedChapterNo(), getLastPlayedStageDifficulty(),
            getLastPlayedStageNo());
    }
}

bool ChapterManager::loadChapter(ChapterInfo& chapter, const AdventureChapterDb& record) {
    chapter.state = CHAPTER_STATE_LOCKED;
    chapter.totalStars = 0;
    // All the strings are checked before the first is read, so that the character index used
    // below, 0 to 9, lies within each of them.
    for (const std::string& stages : record.stages) {
        if (stages.size() != STAGES_PER_DIFFICULTY) {
            stop("chapter " + std::to_string(chapter.chapterNo) + " holds the stage string `" + stages +
                 "`, which is not " + std::to_string(STAGES_PER_DIFFICULTY) + " characters long");
            return false;
        }
    }
    bool hasOpenStage = false;
    for (int d = 0; d < DIFFICULTY_COUNT; ++d) {
        auto found = chapter.difficulties.find(d);
        if (found == chapter.difficulties.end()) {
            // A difficulty that the stage table does not hold for the chapter.
            continue;
        }
        DifficultyInfo& difficulty = *found->second;
        // Starts as true and is taken back by a locked or open stage. Stages without a table row
        // do not count, so a difficulty with five rows is all cleared once those five are.
        difficulty.isAllCleared = true;
        difficulty.stars = 0;
        for (int i = 1; i <= STAGES_PER_DIFFICULTY; ++i) {
            auto stageFound = difficulty.stages.find(i);
            if (stageFound == difficulty.stages.end()) {
                continue;
            }
            StageInfo& stage = *stageFound->second;
            stage.stars = 0;
            // Stage numbers start at 1 and the string at 0, so stage 4 is character 3.
            const char state = record.stages[d][static_cast<size_t>(i - 1)];
            if (state == stageCharacter(STAGE_STATE_LOCKED) || state == stageCharacter(STAGE_STATE_OPEN)) {
                stage.state = state - '0';
                difficulty.isAllCleared = false;
            } else if (state >= stageCharacter(STAGE_STATE_CLEARED_1_STAR) &&
                       state <= stageCharacter(STAGE_STATE_CLEARED_3_STARS)) {
                stage.state = state - '0';
                // One star is the state just above open: '4' gives state 4, and 4 - 1 makes 3
                // stars.
                stage.stars = stage.state - STAGE_STATE_OPEN;
                difficulty.stars += stage.stars;
            }
            if (stage.state != STAGE_STATE_LOCKED) {
                // Overwritten at each stage that is not locked, so the highest such difficulty,
                // and the highest such stage in it, remain at the end.
                chapter.lastOpenDifficulty = d;
                chapter.lastOpenStage = i;
                hasOpenStage = true;
            }
        }
        chapter.totalStars += difficulty.stars;
        if (difficulty.isAllCleared) {
            // Difficulties run upwards, so the highest cleared one decides. With none cleared the
            // chapter leaves here locked, and the caller settles whether it is the frontier.
            chapter.state = CHAPTER_STATE_DIFFICULTY_0_CLEARED + d;
        }
    }
    if (hasOpenStage) {
        // The chapter setter copies the difficulty and stage itself, but just when the number
        // changes. A fresh last play already says chapter 1, so for that chapter the two lines
        // below do the work. The stage comes last because a changed difficulty sets it back to 1.
        // Chapters load in ascending order, so the last one with an open stage wins.
        setLastPlayedChapterNo(chapter.chapterNo);
        setLastPlayedStageDifficulty(chapter.lastOpenDifficulty);
        lastPlayInfo()->stageNo = chapter.lastOpenStage;
    }
    return true;
}

// ---- queries ----

std::shared_ptr<ChapterInfo> ChapterManager::getChapterInfo(GameMode mode, int chapter) const {
    // Uses find, since [] would plant empty entries that loops over the tree would then
    // dereference.
    auto modeFound = _chapters.find(mode);
    if (modeFound != _chapters.end()) {
        auto found = modeFound->second.find(chapter);
        if (found != modeFound->second.end()) {
            return found->second;
        }
    }
    PROGRESS_ASSERT(false);
    return nullptr;
}

std::shared_ptr<DifficultyInfo> ChapterManager::getDifficultyInfo(GameMode mode, int chapter,
                                                                  StageDifficulty difficulty) const {
    // A missing chapter has already been reported by the nested lookup, so the assertion below is
    // for the difficulty alone. getStageInfo builds on this method in the same way.
    std::shared_ptr<ChapterInfo> info = getChapterInfo(mode, chapter);
    if (!info) {
        return nullptr;
    }
    auto found = info->difficulties.find(difficulty);
    if (found == info->difficulties.end()) {
        PROGRESS_ASSERT(false);
        return nullptr;
    }
    return found->second;
}

std::shared_ptr<StageInfo> ChapterManager::getStageInfo(GameMode mode, int chapter,
                                                        StageDifficulty difficulty, int stage) const {
    std::shared_ptr<DifficultyInfo> info = getDifficultyInfo(mode, chapter, difficulty);
    if (!info) {
        return nullptr;
    }
    auto found = info->stages.find(stage);
    if (found == info->stages.end()) {
        PROGRESS_ASSERT(false);
        return nullptr;
    }
    return found->second;
}

// Raises no assertion, unlike getStageInfo, so it suits probes that may well fail, such as one for
// the stage after the last.
bool ChapterManager::isStageExist(GameMode mode, int chapter, StageDifficulty difficulty, int stage) const {
    auto modeFound = _chapters.find(mode);
    if (modeFound == _chapters.end()) {
        return false;
    }
    auto chapterFound = modeFound->second.find(chapter);
    if (chapterFound == modeFound->second.end()) {
        return false;
    }
    auto difficultyFound = chapterFound->second->difficulties.find(difficulty);
    return difficultyFound != chapterFound->second->difficulties.end() &&
           difficultyFound->second->stages.count(stage) != 0;
}

const ChapterManager::ChapterMap& ChapterManager::getChapterInfos(GameMode mode) {
    auto found = _chapters.find(mode);
    return found != _chapters.end() ? found->second : emptyMap<ChapterMap>();
}

// The reference points into a chapter object that the tree keeps alive after the local pointer is
// gone. It holds until resetStageInfosByXmlData clears the tree.
const ChapterManager::DifficultyMap& ChapterManager::getDifficultyInfos(GameMode mode, int chapter) {
    std::shared_ptr<ChapterInfo> info = getChapterInfo(mode, chapter);
    return info ? info->difficulties : emptyMap<DifficultyMap>();
}

const ChapterManager::StageMap& ChapterManager::getStageInfos(GameMode mode, int chapter,
                                                              StageDifficulty difficulty) {
    std::shared_ptr<DifficultyInfo> info = getDifficultyInfo(mode, chapter, difficulty);
    return info ? info->stages : emptyMap<StageMap>();
}

int ChapterManager::getClearedStageCount(GameMode mode, int chapter, StageDifficulty difficulty) const {
    std::shared_ptr<DifficultyInfo> info = getDifficultyInfo(mode, chapter, difficulty);
    if (!info) {
        return 0;
    }
    return static_cast<int>(std::count_if(info->stages.begin(), info->stages.end(), [](const auto& entry) {
        return entry.second->state > STAGE_STATE_OPEN;
    }));
}

int ChapterManager::getLastPlayableStageNo(GameMode mode, int chapter, StageDifficulty difficulty) const {
    // Counts on stages being cleared in order: 3 cleared gives stage 4, and 10 cleared gives 10,
    // not 11. A difficulty that the model lacks gives 1.
    return std::min(getClearedStageCount(mode, chapter, difficulty) + 1, STAGES_PER_DIFFICULTY);
}

int ChapterManager::getMaxReleasedChapterNo(GameMode mode) const {
    auto found = _releasedChapters.find(mode);
    return found != _releasedChapters.end() ? found->second : 0;
}

int ChapterManager::getUnlockableChapterNo(GameMode mode) const {
    auto found = _chapters.find(mode);
    if (found == _chapters.end()) {
        return -1;
    }
    // The map is ordered, so the lowest unlockable chapter is returned; -1 means there is none.
    for (const auto& [number, chapter] : found->second) {
        if (chapter->state == CHAPTER_STATE_UNLOCKABLE) {
            return number;
        }
    }
    return -1;
}

// ---- last play ----

std::shared_ptr<LastPlayInfo> ChapterManager::lastPlayInfo() {
    std::shared_ptr<LastPlayInfo>& last = _lastPlayInfos[_lastPlayedGameMode];
    if (!last) {
        last = std::make_shared<LastPlayInfo>();
    }
    return last;
}

const LastPlayInfo& ChapterManager::lastPlay() const {
    static const LastPlayInfo fresh;
    auto found = _lastPlayInfos.find(_lastPlayedGameMode);
    return found != _lastPlayInfos.end() && found->second ? *found->second : fresh;
}

// Call the setters in the order chapter, difficulty, stage. A new chapter brings its own last open
// difficulty and stage, and a new difficulty puts the stage back to 1, so values set earlier would
// be lost.
void ChapterManager::setLastPlayedChapterNo(int chapter) {
    std::shared_ptr<LastPlayInfo> last = lastPlayInfo();
    if (chapter != last->chapterNo) {
        if (std::shared_ptr<ChapterInfo> info = getChapterInfo(_lastPlayedGameMode, chapter)) {
            last->difficulty = info->lastOpenDifficulty;
            last->stageNo = info->lastOpenStage;
        }
    }
    last->chapterNo = chapter;
}

void ChapterManager::setLastPlayedStageDifficulty(StageDifficulty difficulty) {
    std::shared_ptr<LastPlayInfo> last = lastPlayInfo();
    if (difficulty != last->difficulty) {
        last->stageNo = 1;
    }
    last->difficulty = difficulty;
}

void ChapterManager::setLastPlayedStageNo(int stage) {
    lastPlayInfo()->stageNo = stage;
}

int ChapterManager::getLastPlayedChapterNo() const {
    return lastPlay().chapterNo;
}

StageDifficulty ChapterManager::getLastPlayedStageDifficulty() const {
    return lastPlay().difficulty;
}

int ChapterManager::getLastPlayedStageNo() const {
    return lastPlay().stageNo;
}

// ---- changes ----

void ChapterManager::unlockChapter(GameMode mode, int chapter) {
    // Tested first because [] further down would insert an empty chapter for an unknown number and
    // then dereference it.
    auto modeFound = _chapters.find(mode);
    if (modeFound == _chapters.end() || modeFound->second.count(chapter) == 0) {
        stop("no chapter " + std::to_string(chapter) + " of game mode " + std::to_string(mode) +
             " to unlock");
        return;
    }
    CUserManager* user = userManager();
    if (user == nullptr) {
        return;
    }
    modeFound->second[chapter]->state = CHAPTER_STATE_OPEN;
    user->getAdventureChapterDb(chapter).locked = false;
    // Writes the one changed field. The state in the tree is set by hand above because no reload
    // follows here.
    user->setDataToServer(DbKey::ADVENTURE_CHAPTER, chapter, DbKey::LOCKED);
}

void ChapterManager::updateDataByStageClear(GameMode mode, int chapter, StageDifficulty difficulty, int stage,
                                            int stars, bool& isFirstClear) {
    // Set before the early returns, so the caller reads a definite answer even when nothing is
    // recorded.
    isFirstClear = false;
    std::shared_ptr<StageInfo> info = getStageInfo(mode, chapter, difficulty, stage);
    CUserManager* user = userManager();
    if (!info || user == nullptr) {
        return;
    }
    if (difficulty < 0 || difficulty >= DIFFICULTY_COUNT || stage < 1 || stage > STAGES_PER_DIFFICULTY) {
        // The record keeps four difficulties of ten stages; a stage row beyond them has no place there.
        PROGRESS_ASSERT(false);
        return;
    }
    if (stars < 1 || stars > 3) {
        // A clear earns one to three stars; anything else is a caller's slip and is not recorded.
        PROGRESS_ASSERT(stars >= 1 && stars <= 3);
        return;
    }
    // With 2 stars on record, a clear with 1 star is ignored. An equal result goes on, and is
    // saved and submitted again.
    if (stars < info->stars) {
        return;
    }
    // Has to be read now: the reload below works on the objects of this same tree.
    isFirstClear = info->stars < 1;
    AdventureChapterDb& record = user->getAdventureChapterDb(chapter);
    std::string& stages = record.stages[difficulty];
    stages[static_cast<size_t>(stage - 1)] = stageCharacter(STAGE_STATE_OPEN + stars);
    if (isFirstClear) {
        openAfterFirstClear(mode, chapter, difficulty, stage, *user);
    }
    // Comes after the openings, so that one write carries the new stars together with the next
    // stage or difficulty of this chapter.
    user->setDataToServer(DbKey::ADVENTURE_CHAPTER, chapter);
    // The total sent next is summed from the tree, which learns the new stars only through this
    // reload.
    loadDataFromUserDb();
    submitTotalStarPointToLeaderBoard(mode);
}

// Saves the next chapter's record when it changes it; changes to the cleared chapter's record are
// left for the caller to save.
void ChapterManager::openAfterFirstClear(GameMode mode, int chapter, StageDifficulty difficulty, int stage,
                                         CUserManager& user) {
    AdventureChapterDb& record = user.getAdventureChapterDb(chapter);
    if (isStageExist(mode, chapter, difficulty, stage + 1)) {
        // The number of the cleared stage is also the index of the next one: after stage 3, index
        // 3 is stage 4.
        openStage(record.stages[difficulty], stage);
    }
    // What follows concerns the tenth stage of difficulty 0, 1 or 2; difficulty 3 has no
    // successor.
    if (difficulty > DIFFICULTY_COUNT - 2 || stage != STAGES_PER_DIFFICULTY) {
        return;
    }
    if (isStageExist(mode, chapter, difficulty + 1, 1)) {
        std::shared_ptr<StageInfo> first = getStageInfo(mode, chapter, difficulty + 1, 1);
        if (first->state == STAGE_STATE_LOCKED) {
            first->state = STAGE_STATE_OPEN;
        }
    }
    // Done even when the table has no such difficulty for this chapter, so the record already
    // holds its first stage open.
    openStage(record.stages[difficulty + 1], 0);
    // Finishing difficulty 0 is what opens the next chapter, and chapter 40 has none after it.
    if (difficulty != 0 || chapter >= MAX_CHAPTER) {
        return;
    }
    const int next = chapter + 1;
    if (chapter < getMaxReleasedChapterNo(kRecordGameMode)) {
        std::shared_ptr<ChapterInfo> nextInfo = getChapterInfo(kRecordGameMode, next);
        if (nextInfo && nextInfo->state == CHAPTER_STATE_LOCKED) {
            nextInfo->state = CHAPTER_STATE_UNLOCKABLE;
            // The record's locked flag stays as it is; unlockChapter clears it later.
            openStage(user.getAdventureChapterDb(next).stages[0], 0);
            user.setDataToServer(DbKey::ADVENTURE_CHAPTER, next);
        }
        return;
    }
    // A chapter still to come: its first stage waits open in the record for the chapter's release.
    std::string& nextStages = user.getAdventureChapterDb(next).stages[0];
    if (nextStages != kLockedStages) {
        stop("chapter " + std::to_string(next) + ", not released yet, already holds `" + nextStages + "`");
        return;
    }
    openStage(nextStages, 0);
    user.setDataToServer(DbKey::ADVENTURE_CHAPTER, next);
}

void ChapterManager::openStage(std::string& stages, int index) {
    // Only a locked stage opens; one that is open or cleared keeps its state and stars.
    char& state = stages[static_cast<size_t>(index)];
    if (state == stageCharacter(STAGE_STATE_LOCKED)) {
        state = stageCharacter(STAGE_STATE_OPEN);
    }
}

void ChapterManager::submitTotalStarPointToLeaderBoard(GameMode mode) {
    SceneBase* scene = MyApplication::GetCurrentScene();
    if (scene == nullptr) {
        stop("no running scene to submit the stars through");
        return;
    }
    long total = 0;
    // Adds up the totals that loadChapter computed: chapters with 30 and 12 stars submit 42.
    for (const auto& [number, chapter] : getChapterInfos(mode)) {
        total += chapter->totalStars;
    }
    LayerBaseGpgService* games = scene->getGpgLayer();
    // A scene without this layer submits nothing and goes on, whereas having no scene at all is a
    // stop.
    if (games == nullptr) {
        return;
    }
    const services::Settings* settings = CUserManager::getServiceSettings();
    games->gpgSubmitScore(settings != nullptr ? settings->leaderboards().totalStars : std::string(), total);
}
