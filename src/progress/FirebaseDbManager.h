#pragma once

#include "services/core/Future.h"
#include "services/database/DbSnapshot.h"
#include "services/database/DbValue.h"
#include "ui/UiTypes.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Messaging {
class Message;
}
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
//
// A user id that cannot stand in a path (empty, or holding "/", ".", "#", "$", "[" or "]"), a database
// that did not start, or one that is damaged or held by another copy of the game all fail the full
// query, so the record is never taken for a first sign-in. A failed write is dropped after a line in
// the system log; the quit sends what is still queued with flush().
class FirebaseDbManager {
public:
    using SceneMessageSender = std::function<void(std::shared_ptr<Messaging::Message>)>;
    using DebugLogSink = std::function<void(DebugLogType level, const std::string& line)>;

    enum State {
        STATE_INITIALISING = 0,
        STATE_INITIALISED = 1,
        STATE_RUNNING = 2,
    };

    FirebaseDbManager();
    virtual ~FirebaseDbManager();
    FirebaseDbManager(const FirebaseDbManager&) = delete;
    FirebaseDbManager& operator=(const FirebaseDbManager&) = delete;

    // The services the queue works on, handed over by the start-up before lazyInit; not owned. Handing
    // over others (or none, before the services go) detaches the listeners from the old database.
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

    // Hands every queued write to the database and waits until they are on disk. For the quit, when
    // no frame runs any more.
    void flush();

    // Where the full query's outcome goes ("server_db_is_loaded", "failed_to_load_server_db"): the
    // application's scene-message queue, set by the start-up.
    static void setSceneMessageSender(SceneMessageSender sender) { _sceneMessageSender = std::move(sender); }
    // The master accounts' debug log, topic FIREBASE; set while the debug view exists.
    static void setDebugLogSink(DebugLogSink sink) { _debugLogSink = std::move(sink); }
    static void debugLog(DebugLogType level, const char* format, ...) __attribute__((format(printf, 2, 3)));
    static bool isValidUserId(const std::string& userId);

    std::string getCurrentUserId() const;
    // The device's local time, "%04d-%02d-%02d %02d:%02d:%02d".
    std::string getServerTimeStampAsString() const;

    // Desktop stand-ins that the game does not call.
    void setDataForWin32(std::string path, const services::DbValue& value);
    // Nothing to fake on this platform: deliberately empty.
    void setFakeFullQueryOkForWin32() {}
    int updateLogin() { return 2; }

private:
    void updateRun();
    void startNextWrite();
    void pollQuery();
    void pollFullQuery();
    void pollWrite();
    void pollFlushedWrites();
    services::Future<services::Done> submit(const FirebaseDbEntry& entry);
    // Refuses a debug tool before the full query; stops the game for a relative path.
    bool prepareToolPath(const char* refusal, std::string& path) const;
    static void sendSceneMessage(std::shared_ptr<Messaging::Message> message);

    static inline SceneMessageSender _sceneMessageSender;
    static inline DebugLogSink _debugLogSink;

    bool _isInitStarted = false;
    bool _isFullQueryDone = false;
    int _state = STATE_INITIALISING;
    // Stands for the platform's initialiser: completes when the database can be used.
    services::Future<services::Done> _initFuture;
    bool _isInitFailed = false;
    int _initError = 0;
    std::string _initErrorMessage;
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
    // Writes that flush() sent, by the path a log line names, until their results are seen.
    std::vector<std::pair<std::string, services::Future<services::Done>>> _flushedWrites;
    bool _isReady = true;
    FirebaseDbEntry _currentEntry;
};
