/*
 * Holds one QuestInfo per quest of the table and shares that object between the category lists,
 * the key map and the completion-type index, so a change made through one is seen through the
 * others. A reset builds the quests at step 0, then lays the record's step, state and value over
 * them. Stage results enter through the two update methods, and applyUpdate picks the running
 * quests they concern. To save, a quest is first copied into the record by prepareToSetDb, then
 * the user manager is called with its key. Taking a reward moves a quest to its next step or
 * finishes it.
 */
#include "progress/QuestManager.h"

#include "app/AppTypes.h"
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "data/DataItem.h"
#include "data/DataItemList.h"
#include "data/DataQuest.h"
#include "data/DataQuestList.h"
#include "data/ResourceManager.h"
#include "framework/util/Array.h"
#include "framework/util/Variant.h"
#include "progress/CUserManager.h"
#include "progress/ChapterManager.h"
#include "progress/ProgressAssert.h"
#include "progress/UserDbKeys.h"
#include "progress/UserInfoManager.h"
#include "progress/UserManagerHelper.h"
#include "ui/LayerManager.h"

#include <set>
#include <string>

namespace {

// Quests that count chapters count those of this game mode.
constexpr GameMode kQuestGameMode = 0;

CUserManager* userManager() {
    return CSingletonBase<CEnv>::getInstance()->getUserManager();
}

std::shared_ptr<DataQuestList> questTable() {
    return CSingletonBase<ResourceManager>::getInstance()->m_DataQuestList;
}

// Callers return right after this, leaving the current operation where it stands, and do not count
// on the call never coming back.
void stop(const std::string& reason) {
    GameStop::Stop("QuestManager: " + reason);
}

} // namespace

// Both lists exist from the start, so getQuestInfos and updateAllStates find them even while the
// quest table is not loaded.
QuestManager::QuestManager() {
    _questsByCategory[QUEST_CATEGORY_0] = std::make_shared<QuestMap>();
    _questsByCategory[QUEST_CATEGORY_1] = std::make_shared<QuestMap>();
}

// The order matters: loading only overlays quests that already exist, and a record entry without a
// table quest stops the game.
void QuestManager::resetFromUserDb() {
    reloadDefaultInfos();
    loadFromUserDb();
}

void QuestManager::reloadDefaultInfos() {
    // The category maps are emptied in place, so a list that holds one sees the new quests.
    for (auto& [category, quests] : _questsByCategory) {
        quests->clear();
    }
    _allQuests.clear();
    _questsByCompleteType.clear();
    std::shared_ptr<DataQuestList> table = questTable();
    if (!table) {
        return;
    }
    for (int i = 0; i < table->List.Size(); ++i) {
        const int key = table->List.KeyAtIndex(i);
        std::shared_ptr<DataQuest> row = table->getData(key, 0);
        if (!row) {
            stop("the quest " + std::to_string(key) + " has no step 0");
            return;
        }
        // A category not seen before gets a null entry from the lookup, which is filled with an
        // empty map just below.
        std::shared_ptr<QuestMap>& category =
            _questsByCategory[static_cast<QuestCategory>(row->questCategory)];
        if (!category) {
            category = std::make_shared<QuestMap>();
        }
        if (category->count(key) != 0) {
            stop("the quest " + std::to_string(key) + " appears twice in category " +
                 std::to_string(row->questCategory));
            return;
        }
        auto quest = std::make_shared<QuestInfo>();
        quest->questKey = key;
        quest->row = row;
        (*category)[key] = quest;
        _allQuests[key] = quest;
        // The quest is filed under the type of step 0. Moving to a later step does not refile it,
        // so updates keep finding it under this type.
        _questsByCompleteType.emplace(static_cast<QuestCompleteType>(row->questCompleteType), quest);
    }
}

void QuestManager::loadFromUserDb() {
    CUserManager* user = userManager();
    std::shared_ptr<DataQuestList> table = questTable();
    if (user == nullptr || !table) {
        return;
    }
    std::set<int> changed;
    for (const auto& [key, entry] : user->getQuestDb()) {
        auto found = _allQuests.find(key);
        if (found == _allQuests.end()) {
            stop("the record holds the quest " + std::to_string(key) + ", which the quest table lacks");
            return;
        }
        // The row must be that of the recorded step, since target, argument and reward are read
        // from it; the step 0 row set by the reload is replaced.
        std::shared_ptr<DataQuest> row = table->getData(key, entry.step);
        if (!row) {
            stop("the record holds step " + std::to_string(entry.step) + " of the quest " +
                 std::to_string(key) + ", which the quest table lacks");
            return;
        }
        QuestInfo& quest = *found->second;
        quest.step = entry.step;
        quest.state = entry.state;
        quest.value = entry.value;
        quest.row = row;
        // True means that the value worked out from the player's other progress differs from the
        // recorded one. Such quests are gathered and saved with one call after the loop.
        if (calculateInitialQuestValue(found->second)) {
            changed.insert(key);
        }
    }
    if (!changed.empty()) {
        for (int key : changed) {
            prepareToSetDb(key);
        }
        user->setMultipleQuestData(changed);
    }
    updateAllStates(QUEST_CATEGORY_0);
    updateAllStates(QUEST_CATEGORY_1);
}

std::shared_ptr<QuestManager::QuestMap> QuestManager::getQuestInfos(QuestCategory category) const {
    auto found = _questsByCategory.find(category);
    return found != _questsByCategory.end() ? found->second : nullptr;
}

// Moves running quests that have reached their target to waiting, in memory only: nothing is
// copied to the record here. Waiting and finished quests are left alone.
void QuestManager::updateAllStates(QuestCategory category) {
    auto found = _questsByCategory.find(category);
    if (found == _questsByCategory.end()) {
        stop("no quest category " + std::to_string(category));
        return;
    }
    for (auto& [key, quest] : *found->second) {
        if (quest->state == QUEST_STATE_RUNNING && quest->value >= quest->row->completeValue) {
            quest->state = QUEST_STATE_REWARD_WAITING;
        }
    }
}

// Adds to the progress, for results that are counted one by one; a delta of zero or less is
// ignored, so progress cannot fall this way.
void QuestManager::updateByDeltaValue(QuestCompleteType type, int delta, int arg) {
    if (delta < 1) {
        return;
    }
    applyUpdate(type, arg, [delta](const QuestInfo& quest, int& value) {
        value = quest.value + delta;
        return true;
    });
}

// Sets the progress to a total. A total below the present value is refused, so progress does not
// go back; an equal one still takes part and is written again.
void QuestManager::updateByConstValue(QuestCompleteType type, int value, int arg) {
    applyUpdate(type, arg, [value](const QuestInfo& quest, int& next) {
        next = value;
        return value >= quest.value;
    });
}

// Shared by both update methods, which differ only in nextValue. Quests are changed in memory
// first, then copied into the record and saved together; when none took part, nothing is saved.
void QuestManager::applyUpdate(QuestCompleteType type, int arg,
                               const std::function<bool(const QuestInfo&, int&)>& nextValue) {
    CUserManager* user = userManager();
    if (user == nullptr) {
        return;
    }
    // The record as it stood before this update, to tell a quest changed behind the game's back.
    const std::map<int, QuestDb> recorded = user->getQuestDb();
    std::set<int> changed;
    auto [begin, end] = _questsByCompleteType.equal_range(type);
    for (auto it = begin; it != end; ++it) {
        QuestInfo& quest = *it->second;
        // A completeArg below 1 accepts every argument, otherwise it must be equal: a step with
        // completeArg 7 ignores a result for chapter 8, while one with 0 counts both.
        if (quest.state != QUEST_STATE_RUNNING ||
            (quest.row->completeArg >= 1 && quest.row->completeArg != arg)) {
            continue;
        }
        int value = 0;
        if (!nextValue(quest, value)) {
            continue;
        }
        auto entry = recorded.find(quest.questKey);
        // A quest the record has no entry for counts as 0, which agrees with a freshly built quest
        // that has made no progress.
        const int recordedValue = entry != recorded.end() ? entry->second.value : 0;
        if (recordedValue != quest.value) {
            stop("the quest " + std::to_string(quest.questKey) + " holds " + std::to_string(quest.value) +
                 " but the record " + std::to_string(recordedValue));
            return;
        }
        quest.value = value;
        // The value is capped at the target. With a target of 5, a value of 4 and a delta of 3,
        // the sum 7 is stored as 5 and the quest waits for its reward.
        if (quest.value >= quest.row->completeValue) {
            quest.value = quest.row->completeValue;
            quest.state = QUEST_STATE_REWARD_WAITING;
        }
        changed.insert(quest.questKey);
    }
    if (changed.empty()) {
        return;
    }
    for (int key : changed) {
        prepareToSetDb(key);
    }
    user->setMultipleQuestData(changed);
}

// An unknown category simply has nothing waiting, unlike in updateAllStates, where it stops the
// game.
bool QuestManager::hasWaitingQuestToGetReward(QuestCategory category) const {
    std::shared_ptr<QuestMap> quests = getQuestInfos(category);
    if (!quests) {
        return false;
    }
    for (const auto& [key, quest] : *quests) {
        if (quest->state == QUEST_STATE_REWARD_WAITING) {
            return true;
        }
    }
    return false;
}

// Pays the reward of the current step and moves the quest on. Only a waiting quest is paid, so a
// second call for the same step returns false, unless the next step is already waiting too.
bool QuestManager::onReceivedQuestReward(int questKey) {
    auto found = _allQuests.find(questKey);
    CUserManager* user = userManager();
    if (found == _allQuests.end() || user == nullptr) {
        stop("no quest " + std::to_string(questKey) + " to take the reward of");
        return false;
    }
    std::shared_ptr<QuestInfo> quest = found->second;
    if (quest->state != QUEST_STATE_REWARD_WAITING) {
        // The condition is known to be false here; the macro is used only to write its error line.
        PROGRESS_ASSERT(quest->state == QUEST_STATE_REWARD_WAITING);
        return false;
    }
    if (quest->value < quest->row->completeValue) {
        // Waiting below its target: the quest runs again and pays nothing.
        PROGRESS_ASSERT(quest->value >= quest->row->completeValue);
        quest->state = QUEST_STATE_RUNNING;
        prepareToSetDb(questKey);
        user->setDataToServer(DbKey::QUEST, questKey);
        PROGRESS_ASSERT(false);
        return false;
    }
    // Paid before the quest advances, because quest->row is replaced by the next step's row below.
    takeQuestReward(quest->row);
    std::shared_ptr<DataQuestList> table = questTable();
    std::shared_ptr<DataQuest> next = table ? table->getData(questKey, quest->step + 1) : nullptr;
    if (next) {
        quest->step += 1;
        quest->state = QUEST_STATE_RUNNING;
        quest->value = 0;
        quest->row = next;
        // The new step starts at 0, but progress already made may count towards it. If 12 stages
        // were cleared and the new target is 10, the value becomes 10 and the step is waiting at
        // once.
        calculateInitialQuestValue(quest);
    } else {
        quest->state = QUEST_STATE_FINISHED;
    }
    // Needed even after calculateInitialQuestValue, which copies nothing when the value stays the
    // same, and for a quest that has just finished.
    prepareToSetDb(questKey);
    user->setDataToServer(DbKey::QUEST, questKey);
    return true;
}

// Changes only the record's entry. The save calls receive nothing but keys, so this has to run
// before them or they would not see the new step, value and state.
void QuestManager::prepareToSetDb(int questKey) {
    auto found = _allQuests.find(questKey);
    CUserManager* user = userManager();
    if (found == _allQuests.end() || user == nullptr) {
        stop("no quest " + std::to_string(questKey) + " to copy into the record");
        return;
    }
    QuestDb& entry = user->getQuestDb(questKey);
    entry.step = found->second->step;
    entry.value = found->second->value;
    entry.state = found->second->state;
}

// Recomputes the value, caps it at the target and turns a running quest that reached it into a
// waiting one; a finished quest stays finished. The result tells whether the value changed, not
// the state: with target 10, old value 10 and 12 derived, it is false.
bool QuestManager::calculateInitialQuestValue(std::shared_ptr<QuestInfo> quest) {
    if (!quest || !quest->row) {
        PROGRESS_ASSERT(quest && quest->row);
        return false;
    }
    const int old = quest->value;
    quest->value = derivedValue(*quest);
    if (quest->value >= quest->row->completeValue) {
        if (quest->state == QUEST_STATE_RUNNING) {
            quest->state = QUEST_STATE_REWARD_WAITING;
        }
        quest->value = quest->row->completeValue;
    }
    if (quest->value == old) {
        return false;
    }
    prepareToSetDb(quest->questKey);
    return true;
}

// The distance from the first type of a group is the difficulty: type 103 less 101 gives
// difficulty 2, and 113 less 111 gives 2 as well. Both groups must therefore stay consecutive.
int QuestManager::derivedValue(const QuestInfo& quest) const {
    const int type = quest.row->questCompleteType;
    const int arg = quest.row->completeArg;
    CUserManager* user = userManager();
    if (type >= QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_0 && type <= QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_3) {
        if (user == nullptr) {
            return quest.value;
        }
        const auto& difficulties = user->getAdventureDifficultyDb();
        auto found = difficulties.find(type - QUEST_COMPLETE_TYPE_PLAY_DIFFICULTY_0);
        // A difficulty without an entry has not been played and counts as 0.
        return found != difficulties.end() ? found->second.play_count : 0;
    }
    // Clear and star steps read the chapter manager, so it must be up to date before quests are
    // loaded or advanced.
    std::shared_ptr<ChapterManager> chapters =
        CSingletonBase<UserInfoManager>::getInstance()->getChapterManager();
    if (type >= QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_0 && type <= QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_3) {
        return chapters->getClearedStageCount(kQuestGameMode, arg,
                                              type - QUEST_COMPLETE_TYPE_CLEAR_DIFFICULTY_0);
    }
    if (type == QUEST_COMPLETE_TYPE_CHAPTER_STARS) {
        std::shared_ptr<ChapterInfo> chapter = chapters->getChapterInfo(kQuestGameMode, arg);
        return chapter ? chapter->totalStars : 0;
    }
    return quest.value;
}

void QuestManager::takeQuestReward(std::shared_ptr<DataQuest> row) {
    if (!row) {
        PROGRESS_ASSERT(row);
        return;
    }
    std::shared_ptr<DataItemList> items = CSingletonBase<ResourceManager>::getInstance()->m_DataItemList;
    std::shared_ptr<DataItem> item = items ? items->getData(row->rewardType) : nullptr;
    // This only logs; an item that is missing or not stackable is still passed to saveItemData.
    PROGRESS_ASSERT(item && item->isStackable);
    UserManagerHelper::saveItemData(row->rewardType, row->rewardAmount);
    // The popup takes parallel lists of items and amounts; a quest pays one item, so each list
    // holds one entry.
    Util::Array<int> indexes;
    indexes.Append(row->rewardType);
    Util::Array<int> amounts;
    amounts.Append(row->rewardAmount);
    std::map<std::string, Util::Variant> args{{"item_indexes", Util::Variant(indexes)},
                                              {"item_amounts", Util::Variant(amounts)}};
    CSingletonBase<LayerManager>::getInstance()->Show("LayerItemGetPopup", &args,
                                                      LAYER_ZORDER_PRIORITY_NORMAL);
}
