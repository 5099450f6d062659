#pragma once

#include "services/core/Future.h"
#include "services/database/DbSnapshot.h"
#include "services/database/DbValue.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace services {
class Auth;
class Database;
} // namespace services

class FirebaseDbValueListener;

// One queued write: kind 0 sets one value at a path, kind 1 updates several paths at once.
struct FirebaseDbEntry {
    int kind = -1;
    std::string path;
    services::DbValue value;
    std::map<std::string, services::DbValue> children;
};

// The game's only access to the cloud database, here the local database service with the local
// sign-in. It starts both once, runs the one full query of the signed-in player's node that loads the
// record, and passes every write through one queue with a single write in flight, in the order they
// were queued. Results are the services' futures, polled once a frame on the main thread; the full
// query's outcome reaches the screens as a scene message. Nothing may be written before the full query
// has succeeded. The database values keep the type numbers that the log lines print (0 null, 1 integer,
// 2 double, 3 bool, 4 text, 7 map).
class FirebaseDbManager {
public:
    enum State {
        STATE_INITIALISING = 0,
        STATE_INITIALISED = 1,
        STATE_RUNNING = 2,
    };

    FirebaseDbManager();
    virtual ~FirebaseDbManager();
    FirebaseDbManager(const FirebaseDbManager&) = delete;
    FirebaseDbManager& operator=(const FirebaseDbManager&) = delete;

    // The services the queue works on, handed over by the start-up before lazyInit; not owned.
    void setServices(services::Auth* auth, services::Database* database);

    // A second call stops the game.
    void lazyInit();
    int update(float dt);
    int queryEntireDataOfCurrentUser();
    void setValue(std::string path, services::DbValue value);
    void updateChildren(const std::map<std::string, services::DbValue>& children);
    static void replaceToReservedString(std::string& path);

    // Tools of the master accounts' debug view.
    void queryValue(std::string path);
    void addListener(std::string path);
    void push(std::string path);
    void goOffline();
    void goOnline();
    void signOut();

    std::string getCurrentUserId() const;
    // The device's local time, "%04d-%02d-%02d %02d:%02d:%02d".
    std::string getServerTimeStampAsString() const;

    // Desktop stand-ins that the game does not call.
    void setDataForWin32(std::string path, services::DbValue value);
    // Nothing to fake on this platform: deliberately empty.
    void setFakeFullQueryOkForWin32() {}
    int updateLogin() { return 2; }

private:
    void updateRun();
    void startNextWrite();

    bool _isInitStarted = false;
    bool _isFullQueryDone = false;
    int _state = STATE_INITIALISING;
    // Stands for the platform's initialiser: completes when the database can be used.
    services::Future<services::Done> _initFuture;
    services::Auth* _auth = nullptr;
    services::Database* _database = nullptr;
    services::Future<services::DbSnapshot> _queryFuture;
    services::Future<services::DbSnapshot> _fullQueryFuture;
    services::Future<services::Done> _writeFuture;
    std::set<std::string> _listenedPaths;
    // With the database's id of each; they stay attached while the manager lives and are detached
    // before they are freed.
    std::vector<std::pair<std::uint64_t, std::unique_ptr<FirebaseDbValueListener>>> _listeners;
    std::deque<FirebaseDbEntry> _queue;
    bool _isReady = true;
    FirebaseDbEntry _currentEntry;
};
