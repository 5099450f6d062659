#pragma once

#include "progress/UserDb.h"
#include "services/database/DbSnapshot.h"

#include <deque>
#include <memory>
#include <set>
#include <string>

class FirebaseDbManager;
namespace services {
class Settings;
}

using ItemIndex = int;
using StageDifficulty = int;

// The player's record: loaded once from the database after sign-in, changed in memory by its users
// through the references given here, and written back at once by the writers, one value or one update
// of several paths per change, through the write queue. There is no local save. A record that breaks
// the schema stops the game. The environment owns the one instance.
class CUserManager {
public:
    static constexpr int MAX_CHAPTER = 40;
    static constexpr int DIFFICULTY_COUNT = 4;
    // The user id that marks a guest record.
    static inline const std::string GUEST_USER_ID = "WVXHR_USYIRB_UK_FJNPU_ZBNAAD_DR";

    CUserManager();
    ~CUserManager();
    CUserManager(const CUserManager&) = delete;
    CUserManager& operator=(const CUserManager&) = delete;

    // Takes the write queue from the progress hub.
    bool init();

    UserDb& getUserDb() { return _userDb; }
    CommonDb& getCommonDb() { return _userDb; }
    SettingDb& getSettingDb() { return _userDb.setting; }
    std::map<int, ItemDb>& getItemDb() { return _userDb.items; }
    std::map<int, AdventureChapterDb>& getAdventureChapterDb() { return _userDb.chapters; }
    std::map<int, AdventureDifficultyDb>& getAdventureDifficultyDb() { return _userDb.difficulties; }
    std::map<int, QuestDb>& getQuestDb() { return _userDb.quests; }

    // The entries, inserted with their defaults when absent. Item indexes and difficulties are plain
    // numbers here, so one form serves both of their numberings. A chapter outside 1..40, a difficulty
    // outside 0..3 or a negative quest key stops the game.
    ItemDb& getItemDb(ItemIndex item);
    AdventureChapterDb& getAdventureChapterDb(int chapter);
    AdventureDifficultyDb& getAdventureDifficultyDb(StageDifficulty difficulty);
    QuestDb& getQuestDb(int key);

    bool isDataLoadedFromServerDb() const { return _isDataLoaded; }
    // Whole and case-sensitive against the master ids of the services' settings, which the start-up
    // hands over (not owned); without them nobody is a master account.
    bool isMasterAccount() const;
    static void setServiceSettings(const services::Settings* settings) { _serviceSettings = settings; }
    // Null until the start-up hands them over.
    static const services::Settings* getServiceSettings() { return _serviceSettings; }
    bool isGuestDb() const { return _userDb.userId == GUEST_USER_ID; }
    // Guest and desktop records are not kept on this platform: deliberately empty.
    void setNewGuestModeUser() {}
    void loadLocalDbFromXmlForWin32() {}
    bool copyFile(const std::string& source, const std::string& target);

    // The loader, given the answer of the full query. A snapshot whose value is null (a player without
    // a node), or none at all, means a first sign-in, which gets the initial record.
    void loadDataFromServerDb(const services::DbSnapshot* snapshot);
    void setInitialDataToServer();

    // The writers. The field form writes one field of "common" or "setting"; the index form one
    // item, chapter, difficulty or quest; the field-of-entry form a chapter's "locked". An unknown node
    // or field stops the game.
    bool setDataToServer(const std::string& node, const std::string& field);
    bool setDataToServer(const std::string& node, int index);
    bool setDataToServer(const std::string& node, int index, const std::string& field);
    void setMultipleItemData(const std::deque<int>& items);
    void setMultipleQuestData(const std::set<int>& quests);
    void setTicketTimeData();
    void setGameReadyPopupData(bool withTicketTime, const std::deque<int>& items, bool withAutoUse);

private:
    bool loadNode(const std::string& key, const services::DbValue& value, std::string& dump);
    bool loadCommon(const services::DbValue& node, std::string& dump);
    bool loadItems(const services::DbValue& node, std::string& dump);
    bool loadDifficulties(const services::DbValue& node, std::string& dump);
    bool loadChapters(const services::DbValue& node, std::string& dump);
    bool loadSettings(const services::DbValue& node, std::string& dump);
    bool loadQuests(const services::DbValue& node, std::string& dump);
    std::shared_ptr<FirebaseDbManager> queue() const;
    void sendUpdate(const std::map<std::string, services::DbValue>& children) const;
    void sendSet(const std::string& path, services::DbValue value) const;

    static inline const services::Settings* _serviceSettings = nullptr;
    UserDb _userDb;
    std::shared_ptr<FirebaseDbManager> _firebaseDbManager;
    bool _isDataLoaded = false;
};
