#pragma once

#include "services/database/DbValue.h"

#include <map>
#include <set>
#include <string>

// The player's record as it is held in memory, mirroring the player's node of the database. A node
// that is absent there means the defaults here.

struct SettingDb {
    bool right_joystick = true;
    bool bgm_on = true;
    bool effect_on = true;
    int bgm_volume = 100;
    int effect_volume = 100;
};

struct AdventureChapterDb {
    static constexpr int DIFFICULTY_COUNT = 4;
    bool locked = true;
    // One character per stage of each difficulty.
    std::string stages[DIFFICULTY_COUNT] = {"0000000000", "0000000000", "0000000000", "0000000000"};
};

struct AdventureDifficultyDb {
    int play_count = 0;
    int clear_count = 0;
    int defeat_count = 0;
    int play_time = 0;
};

struct ItemDb {
    int amount = 0;
};

struct QuestDb {
    int step = 0;
    int value = 0;
    int state = 0;
};

// The common part of the record; its user id is what the write queue puts in place of "$uid".
struct CommonDb {
    std::string userId;
    int joinTime = 0;
    int lastVisitTime = 0;
    std::map<int, int> tutorials;                // tutorial key to TutorialState
    bool autoUseIngameItems[2] = {false, false}; // by PaidIngameItemType
    int ticketTime = 0;
    bool reviewAnswered = false;
    std::set<std::string> usedCoupons;
};

// The whole record.
struct UserDb : CommonDb {
    SettingDb setting;
    std::map<int, AdventureChapterDb> chapters;
    std::map<int, AdventureDifficultyDb> difficulties;
    std::map<int, ItemDb> items; // by ItemIndex
    std::map<int, QuestDb> quests;
};

// Value copies of a quest and a difficulty entry that the writers turn into database paths.
struct QuestDbEntry {
    QuestDbEntry(int step, int value, int state) : step(step), value(value), state(state) {}
    // base + "step", "value" and "state", each an integer.
    std::map<std::string, services::DbValue> toMap(const std::string& base) const;

    int step = 0;
    int value = 0;
    int state = 0;
};

struct AdventureDifficultyDbEntry {
    AdventureDifficultyDbEntry(int playCount, int clearCount, int defeatCount, int playTime)
        : playCount(playCount), clearCount(clearCount), defeatCount(defeatCount), playTime(playTime) {}
    // base + "play_count", "clear_count", "defeat_count" and "play_time", each an integer.
    std::map<std::string, services::DbValue> toMap(const std::string& base) const;

    int playCount = 0;
    int clearCount = 0;
    int defeatCount = 0;
    int playTime = 0;
};
