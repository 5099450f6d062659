/*
 * Rebuilds the in-memory progress from the loaded record and keeps it moving during play. reset
 * refills the chapter, quest and tutorial state, and needs the record loaded before it.
 * updateTicketTime gathers frame time and about once a second lets checkTickets compare the device
 * clock with the saved ticket time. Reserved layers wait in a queue that is read at the front and
 * extended at the back.
 */
#include "progress/UserInfoManager.h"

#include "app/BgmManager.h"
#include "app/CEnv.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/UsefulFunction.h"
#include "progress/CUserManager.h"
#include "progress/ChapterManager.h"
#include "progress/FirebaseDbManager.h"
#include "progress/InGameInfo.h"
#include "progress/ProgressAssert.h"
#include "progress/ProgressTypes.h"
#include "progress/QuestManager.h"
#include "progress/UserDbKeys.h"
#include "ui/LayerDebugView.h"

#include <algorithm>
#include <cstdint>

namespace {

// An item index, as getItemDb takes it, not an item type.
constexpr int kTicketItem = 12;

LayerDebugView* debugView() {
    return MyApplication::ms_pSingleton != nullptr ? MyApplication::ms_pSingleton->GetLayerDebugView()
                                                   : nullptr;
}

// Can be null, so callers test the result before use.
CUserManager* userManager() {
    return CSingletonBase<CEnv>::getInstance()->getUserManager();
}

} // namespace

// The four managers are static members, so they are null until this constructor has run.
// _inGameInfo stays null until reset.
UserInfoManager::UserInfoManager() {
    _chapterManager = std::make_shared<ChapterManager>();
    _questManager = std::make_shared<QuestManager>();
    _bgmManager = std::make_shared<BgmManager>();
    _firebaseDbManager = std::make_shared<FirebaseDbManager>();
}

// The stage infos are set from the table data first, and the player's record is then loaded over
// them. The tutorial set is emptied because SetCompletedTutorialsFromDb only adds; a tutorial
// completed in advance but not yet marked in the record is forgotten here.
void UserInfoManager::reset() {
    _inGameInfo = std::make_shared<InGameInfo>();
    _completedTutorials.clear();
    _reservedShortcuts.clear();
    _chapterManager->resetStageInfosByXmlData();
    _chapterManager->loadDataFromUserDb();
    _questManager->resetFromUserDb();
    SetCompletedTutorialsFromDb();
}

// The parameters are copied, so the caller keeps its map; null leaves the entry's map empty.
void UserInfoManager::AddReservedShortcutInfo(bool showLoadingLayer, const std::string& layerName,
                                              std::map<std::string, Util::Variant>* parameters) {
    auto info = std::make_shared<stReservedShortcutInfo>();
    info->showLoadingLayer = showLoadingLayer;
    info->layerName = layerName;
    if (parameters != nullptr) {
        info->parameters = *parameters;
    }
    AddReservedShortcutInfo(info);
}

void UserInfoManager::AddReservedShortcutInfo(std::shared_ptr<stReservedShortcutInfo> info) {
    if (!info) {
        PROGRESS_ASSERT(info);
        return;
    }
    // Links the newest entry to the new one. Reserving A and then B leaves A with nextLayerName B
    // and isLastInChain false, and B as the last. The entry is changed in place, so anyone already
    // holding A sees the link too.
    if (!_reservedShortcuts.empty()) {
        stReservedShortcutInfo& newest = *_reservedShortcuts.back();
        // The chain is linear: an entry that already names a successor keeps it.
        PROGRESS_ASSERT(newest.nextLayerName.empty());
        if (newest.nextLayerName.empty()) {
            newest.nextLayerName = info->layerName;
        }
        newest.isLastInChain = false;
    }
    info->isLastInChain = true;
    _reservedShortcuts.push_back(std::move(info));
}

// Leaves the entry in the queue; PopNextShortcutInfo removes it. Null means nothing is reserved.
std::shared_ptr<stReservedShortcutInfo> UserInfoManager::GetNextShortcutInfo() const {
    return _reservedShortcuts.empty() ? nullptr : _reservedShortcuts.front();
}

void UserInfoManager::PopNextShortcutInfo() {
    PROGRESS_ASSERT(!_reservedShortcuts.empty());
    if (!_reservedShortcuts.empty()) {
        _reservedShortcuts.pop_front();
    }
}

void UserInfoManager::SetCompletedTutorialsFromDb() {
    CUserManager* user = userManager();
    if (user == nullptr) {
        return;
    }
    for (const auto& [key, state] : user->getCommonDb().tutorials) {
        if (state == TUTORIAL_STATE_COMPLETED) {
            _completedTutorials.insert(key);
        }
    }
}

// Before the record is loaded its fields hold defaults, such as ticket time 0, which must not be
// taken for a real last ticket time.
void UserInfoManager::updateTicketTime(float dt) {
    CUserManager* user = userManager();
    if (user == nullptr || !user->isDataLoadedFromServerDb()) {
        return;
    }
    // With 0.9 gathered, a frame of 0.25 gives 1.15: one check runs and 0.15 is kept.
    _ticketClock += dt;
    if (_ticketClock < 1.0f) {
        return;
    }
    // One check a frame at most; what is left over counts towards the next.
    _ticketClock -= 1.0f;
    checkTickets(*user);
}

void UserInfoManager::checkTickets(CUserManager& user) {
    CommonDb& common = user.getCommonDb();
    if (common.userId.empty()) {
        return;
    }
    ItemDb& tickets = user.getItemDb(kTicketItem);
    // At the limit the ticket time is left untouched, so whoever spends a ticket from a full stock
    // has to restart it, or the time spent full would count as waiting.
    if (tickets.amount >= MAX_REGENERATED_TICKETS) {
        return;
    }
    const std::int64_t now = __UsefulFunction::getCurrentTime();
    const std::int64_t last = common.ticketTime;
    if (now < last) {
        GameStop::Stop("UserInfoManager: the device clock (" + std::to_string(now) +
                       ") is earlier than the last ticket time (" + std::to_string(last) + ")");
        return;
    }
    const std::int64_t elapsed = now - last;
    if (elapsed < TICKET_INTERVAL_SECONDS) {
        // 500 seconds after the last ticket, 700 remain, logged as 11:40.
        _remainedTicketTime = static_cast<int>(TICKET_INTERVAL_SECONDS - elapsed);
        if (LayerDebugView* view = debugView()) {
            view->outputDebugString(DEBUG_LOG_DETAIL, SUB_DEBUG_LOG_TICKET, "ticket time = %d:%02d",
                                    _remainedTicketTime / 60, _remainedTicketTime % 60);
        }
        return;
    }
    _remainedTicketTime = 0;
    const int before = tickets.amount;
    // With 1 ticket and 3000 seconds elapsed, 3000 / 1200 gives 2 more, so 3. The sum is 64-bit
    // and capped before the cast, so a very long absence cannot overflow.
    tickets.amount = static_cast<int>(
        std::min<std::int64_t>(MAX_REGENERATED_TICKETS, before + elapsed / TICKET_INTERVAL_SECONDS));
    // The part of a period that has not run out yet is not carried into the next interval.
    common.ticketTime = static_cast<int>(now);
    user.setTicketTimeData();
    if (LayerDebugView* view = debugView()) {
        view->outputDebugString(DEBUG_LOG_NORMAL, SUB_DEBUG_LOG_TICKET, "Got %d Ticket",
                                tickets.amount - before);
    }
}

// Gives the value of the last check, so it can lag by about a second. The full stock is tested
// here because checkTickets returns early then and leaves the old value standing.
int UserInfoManager::getRemainedTicketGetTime() const {
    CUserManager* user = userManager();
    if (user == nullptr || user->getItemDb(kTicketItem).amount >= MAX_REGENERATED_TICKETS) {
        return 0;
    }
    return _remainedTicketTime;
}

// Each call counts exactly one clear or one defeat, whatever playCount is, and then queues the
// whole difficulty entry for saving.
void UserInfoManager::updateAdventureProperty(StageDifficulty difficulty, int playCount, bool isClear,
                                              int playTime) {
    CUserManager* user = userManager();
    if (user == nullptr) {
        return;
    }
    // Tested before the entry is fetched, so a bad difficulty neither changes nor saves anything.
    if (difficulty < 0 || difficulty >= CUserManager::DIFFICULTY_COUNT) {
        GameStop::Stop("UserInfoManager: no difficulty " + std::to_string(difficulty) +
                       " to count a play of");
        return;
    }
    AdventureDifficultyDb& entry = user->getAdventureDifficultyDb(difficulty);
    entry.play_count += playCount;
    if (isClear) {
        ++entry.clear_count;
    } else {
        ++entry.defeat_count;
    }
    entry.play_time += playTime;
    user->setDataToServer(DbKey::ADVENTURE_DIFFICULTY, difficulty);
}
