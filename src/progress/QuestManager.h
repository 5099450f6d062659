#pragma once

#include "progress/ProgressTypes.h"

#include <functional>
#include <map>
#include <memory>

class DataQuest;

// A quest with the player's progress on it.
struct QuestInfo {
    int questKey = 0;
    int step = 0;
    int state = QUEST_STATE_RUNNING;
    int value = 0;
    std::shared_ptr<DataQuest> row; // of the current step
};

// The quests of the quest table with the player's progress, shown as the achievements list. Stage
// results feed them; a step whose value reaches its target waits for its reward, after which the quest
// moves to its next step or finishes. The quests are kept equal to the record's; a difference means a
// damaged record and stops the game.
class QuestManager {
public:
    using QuestMap = std::map<int, std::shared_ptr<QuestInfo>>;

    QuestManager();

    void resetFromUserDb();
    void reloadDefaultInfos();
    void loadFromUserDb();
    std::shared_ptr<QuestMap> getQuestInfos(QuestCategory category) const;
    void updateAllStates(QuestCategory category);
    void updateByDeltaValue(QuestCompleteType type, int delta, int arg);
    void updateByConstValue(QuestCompleteType type, int value, int arg);
    bool hasWaitingQuestToGetReward(QuestCategory category) const;
    bool onReceivedQuestReward(int questKey);
    void prepareToSetDb(int questKey);
    bool calculateInitialQuestValue(std::shared_ptr<QuestInfo> quest);
    void takeQuestReward(std::shared_ptr<DataQuest> row);

private:
    // The running quests of the type whose argument matches: nextValue gives a quest's new value, or
    // false when the quest does not take part. The record must agree with each one that does.
    void applyUpdate(QuestCompleteType type, int arg,
                     const std::function<bool(const QuestInfo&, int&)>& nextValue);
    // The value a quest's completion type reads from the record; other types keep their value.
    int derivedValue(const QuestInfo& quest) const;

    std::map<QuestCategory, std::shared_ptr<QuestMap>> _questsByCategory;
    QuestMap _allQuests;
    std::multimap<QuestCompleteType, std::shared_ptr<QuestInfo>> _questsByCompleteType;
};
