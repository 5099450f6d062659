#pragma once

#include "app/CSingletonBase.h"
#include "framework/util/Variant.h"

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>

class BgmManager;
class CUserManager;
class ChapterManager;
class FirebaseDbManager;
class InGameInfo;
class QuestManager;

using StageDifficulty = int;

// One layer that the out-game scene reopens after a stage; the entries form a chain, each naming the
// next.
struct stReservedShortcutInfo {
    bool isLastInChain = false;
    // The layer that takes the entry shows or hides the scene's loading layer by it.
    bool showLoadingLayer = false;
    std::string layerName;
    std::string nextLayerName;
    std::map<std::string, Util::Variant> parameters;
};

// The hub of the player's progress in memory: it owns the chapter and quest models, the music
// playlist and the write queue, keeps the stage about to be played, the chain of layers to reopen
// after a stage and the tutorials completed, and regenerates tickets over time (one per 1200 seconds,
// up to 5).
class UserInfoManager : public CSingletonBase<UserInfoManager> {
public:
    static constexpr int TICKET_INTERVAL_SECONDS = 1200;
    static constexpr int MAX_REGENERATED_TICKETS = 5;

    UserInfoManager();
    UserInfoManager(const UserInfoManager&) = delete;
    UserInfoManager& operator=(const UserInfoManager&) = delete;

    std::shared_ptr<ChapterManager> getChapterManager() const { return _chapterManager; }
    std::shared_ptr<QuestManager> getQuestManager() const { return _questManager; }
    std::shared_ptr<BgmManager> getBgmManager() const { return _bgmManager; }
    std::shared_ptr<FirebaseDbManager> getFirebaseDbManager() const { return _firebaseDbManager; }
    std::shared_ptr<InGameInfo> getInGameInfo() const { return _inGameInfo; }

    // Rebuilds the progress state from the loaded record.
    void reset();

    void AddReservedShortcutInfo(bool showLoadingLayer, const std::string& layerName,
                                 std::map<std::string, Util::Variant>* parameters);
    void AddReservedShortcutInfo(std::shared_ptr<stReservedShortcutInfo> info);
    std::shared_ptr<stReservedShortcutInfo> GetNextShortcutInfo() const;
    void PopNextShortcutInfo();
    void CleanUpReservedShortcutInfo() { _reservedShortcuts.clear(); }

    bool IsCompletedTutorial(int key) const { return _completedTutorials.count(key) != 0; }
    void PrecompleteTutorialBeforeServerNotification(int key) { _completedTutorials.insert(key); }
    void addCompletedTutorialForCheat(int key) { _completedTutorials.insert(key); }
    void substractCompletedTutorial(int key) { _completedTutorials.erase(key); }
    void SetCompletedTutorialsFromDb();

    // Runs the ticket check about once a second; a device clock earlier than the last ticket time
    // stops the game.
    void updateTicketTime(float dt);
    int getRemainedTicketGetTime() const;
    void updateAdventureProperty(StageDifficulty difficulty, int playCount, bool isClear, int playTime);

    static inline std::shared_ptr<ChapterManager> _chapterManager;
    static inline std::shared_ptr<QuestManager> _questManager;
    static inline std::shared_ptr<BgmManager> _bgmManager;
    static inline std::shared_ptr<FirebaseDbManager> _firebaseDbManager;

private:
    // The once-a-second check of updateTicketTime.
    void checkTickets(CUserManager& user);

    std::set<int> _completedTutorials;
    std::deque<std::shared_ptr<stReservedShortcutInfo>> _reservedShortcuts;
    std::shared_ptr<InGameInfo> _inGameInfo;
    int _remainedTicketTime = 0;
    // Frame time gathered towards the next ticket check.
    float _ticketClock = 0.0f;
};
