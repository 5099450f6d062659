/*
 * Queues the player's writes to the database and sends them one at a time, each after the one
 * before has finished. Progress depends on repeated calls of update, which first waits for the
 * database to start and then polls the futures of queries and writes. lazyInit comes first, then
 * queryEntireDataOfCurrentUser, whose answer is handed to the user manager; until it arrives,
 * setValue and updateChildren drop what they are given. Paths may hold a marker for the user id,
 * which is replaced before they are used.
 */
#include "progress/FirebaseDbManager.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "app/UsefulFunction.h"
#include "engine/base/Log.h"
#include "engine/files/UserDefault.h"
#include "framework/actiongame/NotifyCommonMessage.h"
#include "framework/util/StringUtil.h"
#include "progress/CUserManager.h"
#include "progress/FirebaseDbValueListener.h"
#include "progress/UserDbKeys.h"
#include "services/auth/Auth.h"
#include "services/database/Database.h"
#include "services/database/DatabaseError.h"

#include <cstdarg>
#include <cstdio>

namespace {

// An already failed future lets a refusal found before any request take the route of a database
// error, through the same polling and the same report.
template <typename T> services::Future<T> failedFuture(int error, const std::string& message) {
    services::Promise<T> promise;
    promise.fail(error, message);
    return promise.future();
}

std::shared_ptr<ActionGame::NotifyCommonMessage> makeMessage(const char* id) {
    auto message = ActionGame::NotifyCommonMessage::Create();
    message->m_Text.SetCharPtr(id);
    return message;
}

// The path a log line names for a write: its own, or the first of an update.
std::string firstPath(const FirebaseDbEntry& entry) {
    // Kind 1 is an update of several paths. The map is sorted, so the path named is the lowest in
    // text order; an update without paths gives an empty name.
    if (entry.kind == 1) {
        return entry.children.empty() ? std::string() : entry.children.begin()->first;
    }
    return entry.path;
}

// The entry is not queued again, so the change is missing on the server until something writes
// that path anew.
void logDroppedWrite(const std::string& where, int error, const std::string& message) {
    engine::log("FirebaseDbManager: a write to `%s` failed and is dropped (%d: %s)", where.c_str(), error,
                message.c_str());
}

bool isAbsolute(const std::string& path) {
    return !path.empty() && path[0] == '/';
}

} // namespace

FirebaseDbManager::FirebaseDbManager() = default;

// The database holds bare pointers to the listeners owned here, so they are taken off before the
// members are destroyed. The database must therefore still be alive at this point.
FirebaseDbManager::~FirebaseDbManager() {
    if (_database != nullptr) {
        for (const auto& [id, listener] : _listeners) {
            _database->removeValueListener(id);
        }
    }
}

// A change of database has to be made while the old one is still alive, because the listeners are
// detached from it here. They are not attached to the new one. Passing the same database again
// keeps them.
void FirebaseDbManager::setServices(services::Auth* auth, services::Database* database) {
    // The listeners belong to the database they were attached to, which may go before this manager.
    if (_database != nullptr && database != _database) {
        for (const auto& [id, listener] : _listeners) {
            _database->removeValueListener(id);
        }
        _listeners.clear();
        _listenedPaths.clear();
    }
    _auth = auth;
    _database = database;
}

void FirebaseDbManager::debugLog(DebugLogType level, const char* format, ...) {
    if (!_debugLogSink) {
        return;
    }
    // A longer line is cut to 1023 characters plus the terminator by vsnprintf.
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    _debugLogSink(level, buffer);
}

void FirebaseDbManager::sendSceneMessage(std::shared_ptr<Messaging::Message> message) {
    // Without a sender the message is lost; it is not kept for later.
    if (_sceneMessageSender) {
        _sceneMessageSender(std::move(message));
    }
}

bool FirebaseDbManager::isValidUserId(const std::string& userId) {
    // Firebase keys cannot hold these characters, and a slash would add a level: the id ab/cd
    // would address the child cd under ab. An empty id would leave the path at the node that holds
    // the users.
    return !userId.empty() && userId.find_first_of("/.#$[]") == std::string::npos;
}

void FirebaseDbManager::lazyInit() {
    if (_isInitStarted) {
        GameStop::Stop("FirebaseDbManager: lazyInit called twice");
        return;
    }
    debugLog(DEBUG_LOG_DETAIL, "Initializing the Database with Firebase API.");
    debugLog(DEBUG_LOG_DETAIL, "Attempt to initialize Firebase Auth.");
    debugLog(DEBUG_LOG_DETAIL, "Attempt to initialize Firebase Database.");
    if (_auth == nullptr || _database == nullptr) {
        // Missing services are not reported here; update finds the failed future and treats it as
        // a failed start.
        _initFuture = failedFuture<services::Done>(services::code(services::DatabaseError::DiskFailure),
                                                   "the database services were not given");
    } else {
        _initFuture = _database->ready();
    }
    debugLog(DEBUG_LOG_DETAIL, "Created the Database %p class for the Firebase app.",
             static_cast<void*>(_database));
    _isInitStarted = true;
}

// A good start takes three calls: the one that sees the future succeed returns STATE_INITIALISED,
// the next returns STATE_RUNNING, and the one after that does the first work.
int FirebaseDbManager::update(float) {
    if (!_isInitStarted) {
        return _state;
    }
    switch (_state) {
    case STATE_INITIALISING:
        if (_initFuture.isPending()) {
            break;
        }
        if (_initFuture.succeeded()) {
            debugLog(DEBUG_LOG_DETAIL, "Successfully initialized Firebase Auth and Firebase Database.");
            _state = STATE_INITIALISED;
        } else {
            _isInitFailed = true;
            _initError = _initFuture.error();
            _initErrorMessage = _initFuture.errorMessage();
            debugLog(DEBUG_LOG_ERROR, "Failed to initialize Firebase libraries: %s",
                     _initErrorMessage.c_str());
            engine::log("FirebaseDbManager: the database did not start (%d: %s)", _initError,
                        _initErrorMessage.c_str());
            // Runs on after a failure, so that a full query asked for later still gets an answer
            // delivered: the error kept above.
            _state = STATE_RUNNING;
        }
        break;
    case STATE_INITIALISED:
        _state = STATE_RUNNING;
        break;
    default:
        updateRun();
        break;
    }
    return _state;
}

void FirebaseDbManager::pollFlushedWrites() {
    for (auto it = _flushedWrites.begin(); it != _flushedWrites.end();) {
        if (it->second.isPending()) {
            ++it;
            continue;
        }
        if (it->second.isComplete() && !it->second.succeeded()) {
            logDroppedWrite(it->first, it->second.error(), it->second.errorMessage());
        }
        // erase returns the following entry, so the iterator is stepped by hand in the pending
        // branch alone.
        it = _flushedWrites.erase(it);
    }
}

// A write whose result is there at once can start and finish within one call. The next in the
// queue waits for the next call, so one call starts at most one write.
void FirebaseDbManager::updateRun() {
    pollFlushedWrites();
    startNextWrite();
    pollQuery();
    pollFullQuery();
    pollWrite();
}

// Shared by startNextWrite and flush, so both send an entry in the same way. Both have checked
// that the database is not null.
services::Future<services::Done> FirebaseDbManager::submit(const FirebaseDbEntry& entry) {
    if (entry.kind == 1) {
        return _database->update(entry.children);
    }
    return _database->set(entry.path, entry.value);
}

void FirebaseDbManager::startNextWrite() {
    if (!_isReady || _queue.empty() || _database == nullptr) {
        return;
    }
    // Kept until the result arrives, because pollWrite names its path when the write fails.
    _currentEntry = std::move(_queue.front());
    _queue.pop_front();
    // Holds back the rest of the queue until pollWrite sets it again, which keeps the writes in
    // order.
    _isReady = false;
    _writeFuture.release();
    if (_currentEntry.kind == 1) {
        int index = 0;
        for (const auto& [path, value] : _currentEntry.children) {
            debugLog(DEBUG_LOG_DETAIL, "UpdateChildren path(%d) `%s`.", index++, path.c_str());
        }
    } else {
        debugLog(DEBUG_LOG_DETAIL, "Setting path `%s`.", _currentEntry.path.c_str());
    }
    _writeFuture = submit(_currentEntry);
}

void FirebaseDbManager::pollQuery() {
    if (!_queryFuture.isComplete()) {
        return;
    }
    if (const auto* snapshot = _queryFuture.result()) {
        FirebaseDbValueListener::logDataSnapshot(*snapshot);
    } else {
        debugLog(DEBUG_LOG_ERROR, "ERROR: Could not query value. Error %d: %s", _queryFuture.error(),
                 _queryFuture.errorMessage().c_str());
    }
    // Marks the answer as handled; a complete future left in place would be logged again at each
    // update.
    _queryFuture.release();
}

void FirebaseDbManager::pollFullQuery() {
    if (!_fullQueryFuture.isComplete()) {
        return;
    }
    const auto* snapshot = _fullQueryFuture.result();
    if (snapshot == nullptr) {
        // Copied out before the release, which gives up the future they come from.
        const int error = _fullQueryFuture.error();
        const std::string message = _fullQueryFuture.errorMessage();
        _fullQueryFuture.release();
        debugLog(DEBUG_LOG_ERROR, "ERROR: Could not FULL query. Error %d: %s", error, message.c_str());
        engine::log("FirebaseDbManager: the player's record could not be read (%d: %s)", error,
                    message.c_str());
        // The scene gets the error code first and the text second. _isFullQueryDone stays false on
        // this path, so the query may be asked again and writes are still refused.
        auto failed = makeMessage("failed_to_load_server_db");
        failed->m_Args.Append(Util::Variant(error));
        failed->m_Args.Append(Util::Variant(message));
        sendSceneMessage(failed);
        return;
    }
    // The loader may queue the first sign-in record, which needs the flag already set.
    const services::DbSnapshot loaded = *snapshot;
    _fullQueryFuture.release();
    FirebaseDbValueListener::logDataSnapshot(loaded);
    debugLog(DEBUG_LOG_INFO, "received full query and called loadLocalDbFromServerDb()");
    _isFullQueryDone = true;
    if (CUserManager* user = CEnv::getInstance()->getUserManager()) {
        user->loadDataFromServerDb(&loaded);
    }
    debugLog(DEBUG_LOG_INFO, "applied full query to local db");
    // Sent after the loader has run, so a receiver finds the record already filled in.
    sendSceneMessage(makeMessage("server_db_is_loaded"));
}

void FirebaseDbManager::pollWrite() {
    if (!_writeFuture.isComplete()) {
        return;
    }
    if (_writeFuture.succeeded()) {
        debugLog(DEBUG_LOG_DETAIL, "Database updated.");
    } else {
        debugLog(DEBUG_LOG_ERROR, "ERROR: Could not update value. Error %d: %s", _writeFuture.error(),
                 _writeFuture.errorMessage().c_str());
        logDroppedWrite(firstPath(_currentEntry), _writeFuture.error(), _writeFuture.errorMessage());
    }
    // Done after a failure too: one lost write must not hold up those behind it.
    _writeFuture.release();
    _currentEntry = FirebaseDbEntry();
    _isReady = true;
}

// The result is 0 on each path; the outcome arrives later as a scene message from pollFullQuery.
// The first two refusals differ: they are logged and lead to no message.
int FirebaseDbManager::queryEntireDataOfCurrentUser() {
    if (!_isInitStarted) {
        debugLog(DEBUG_LOG_ERROR, "Full Query FAIL: FirebaseDbManager not inited!");
        return 0;
    }
    if (_isFullQueryDone) {
        debugLog(DEBUG_LOG_ERROR, "Full Query FAIL: Already did full query!");
        return 0;
    }
    debugLog(DEBUG_LOG_NORMAL, "Attempt to full query...");
    if (_isInitFailed) {
        _fullQueryFuture = failedFuture<services::DbSnapshot>(_initError, _initErrorMessage);
        return 0;
    }
    const std::string userId = getCurrentUserId();
    // Checked before the id goes into the path, where a bad character would change which node is
    // read. The id comes from the player's record, so it must be set there before this call.
    if (!isValidUserId(userId)) {
        _fullQueryFuture =
            failedFuture<services::DbSnapshot>(services::code(services::DatabaseError::InvalidPath),
                                               "the user id cannot name a record: `" + userId + "`");
        return 0;
    }
    std::string path = DbKey::SEPARATOR + DbKey::USERS + DbKey::SEPARATOR + DbKey::UID;
    replaceToReservedString(path);
    debugLog(DEBUG_LOG_DETAIL, "Querying path `%s`.", path.c_str());
    if (_database == nullptr) {
        _fullQueryFuture = failedFuture<services::DbSnapshot>(
            services::code(services::DatabaseError::DiskFailure), "the database services were not given");
        return 0;
    }
    _fullQueryFuture = _database->get(path);
    return 0;
}

// Sends nothing itself; the write joins the queue. Before the full query is done it is dropped
// with a log line, since a value based on defaults could overwrite what the server holds.
void FirebaseDbManager::setValue(std::string path, services::DbValue value) {
    if (!_isFullQueryDone) {
        debugLog(DEBUG_LOG_ERROR, "Set FAIL: need first full query. (path: %s)", path.c_str());
        return;
    }
    if (!isAbsolute(path)) {
        GameStop::Stop("FirebaseDbManager: a path must begin with \"/\": " + path);
        return;
    }
    // Resolved when queued, so a later change of the user id does not redirect a waiting write.
    replaceToReservedString(path);
    FirebaseDbEntry entry;
    entry.kind = 0;
    entry.path = std::move(path);
    entry.value = std::move(value);
    _queue.push_back(std::move(entry));
}

void FirebaseDbManager::updateChildren(const std::map<std::string, services::DbValue>& children) {
    if (!_isFullQueryDone) {
        debugLog(DEBUG_LOG_ERROR, "UpdateChildren FAIL: need first full query. (path: %s)",
                 children.empty() ? "" : children.begin()->first.c_str());
        return;
    }
    FirebaseDbEntry entry;
    entry.kind = 1;
    for (const auto& [original, value] : children) {
        if (!isAbsolute(original)) {
            GameStop::Stop("FirebaseDbManager: a path must begin with \"/\": " + original);
            return;
        }
        std::string path = original;
        replaceToReservedString(path);
        entry.children[path] = value;
    }
    // Queued after the loop as one entry, so the paths go out in a single database update, and a
    // path that fails the check leaves the queue untouched.
    _queue.push_back(std::move(entry));
}

// Hands over the whole queue in order without waiting for each result. A write already in progress
// stays in _writeFuture and is not sent again.
void FirebaseDbManager::flush() {
    if (_database == nullptr) {
        return;
    }
    while (!_queue.empty()) {
        // Kept so that a failure still reaches the system log should its result be delivered.
        _flushedWrites.emplace_back(firstPath(_queue.front()), submit(_queue.front()));
        _queue.pop_front();
    }
    // Comes after the loop so that the wait covers the writes just submitted.
    _database->waitUntilIdle();
}

void FirebaseDbManager::replaceToReservedString(std::string& path) {
    // A path without the marker is left alone and needs no user manager.
    if (path.find(DbKey::UID) == std::string::npos) {
        return;
    }
    CUserManager* user = CEnv::getInstance()->getUserManager();
    const std::string userId = user != nullptr ? user->getCommonDb().userId : std::string();
    replaceA(path, DbKey::UID.c_str(), userId.c_str());
}

// Common gate of queryValue, addListener and push. True means that the database is not null, which
// they rely on, and that the marker in path has been replaced in place. The refusal text starts
// the log line.
bool FirebaseDbManager::prepareToolPath(const char* refusal, std::string& path) const {
    if (!_isFullQueryDone || _database == nullptr) {
        debugLog(DEBUG_LOG_ERROR, "%s FAIL: need first full query. (path: %s)", refusal, path.c_str());
        return false;
    }
    if (!isAbsolute(path)) {
        GameStop::Stop("FirebaseDbManager: a path must begin with \"/\": " + path);
        return false;
    }
    replaceToReservedString(path);
    return true;
}

void FirebaseDbManager::queryValue(std::string path) {
    if (!prepareToolPath("Query", path)) {
        return;
    }
    debugLog(DEBUG_LOG_DETAIL, "Querying path `%s`.", path.c_str());
    // There is one slot for these queries: asking again before the answer has come gives up the
    // earlier answer.
    _queryFuture = _database->get(path);
}

void FirebaseDbManager::addListener(std::string path) {
    // Duplicates are looked up after prepareToolPath has resolved the path, so one written with
    // the marker and one with the id spelled out count as the same.
    if (!prepareToolPath("AddListener", path) || _listenedPaths.count(path) != 0) {
        return;
    }
    _listenedPaths.insert(path);
    debugLog(DEBUG_LOG_DETAIL, "Adding ValueListener to path `%s`.", path.c_str());
    auto listener = std::make_unique<FirebaseDbValueListener>();
    // The database gets a bare pointer. Moving the unique_ptr into the list afterwards does not
    // move the listener itself, so that pointer stays valid.
    const auto id = _database->addValueListener(path, listener.get());
    _listeners.emplace_back(id, std::move(listener));
}

void FirebaseDbManager::push(std::string path) {
    if (!prepareToolPath("Push", path)) {
        return;
    }
    debugLog(DEBUG_LOG_DETAIL, "Push Path `%s`.", path.c_str());
    // Goes straight to the database and not through the write queue.
    const std::string key = _database->push(path);
    debugLog(DEBUG_LOG_DETAIL, "Push Result UNIQUE Key `%s`.", key.c_str());
}

void FirebaseDbManager::goOffline() {
    if (_database != nullptr) {
        _database->goOffline();
    }
}

void FirebaseDbManager::goOnline() {
    if (_database != nullptr) {
        _database->goOnline();
    }
}

void FirebaseDbManager::signOut() {
    // Ends the session alone; the queue, the listeners and the full query flag stay as they are.
    if (_auth != nullptr) {
        _auth->signOut();
    }
}

std::string FirebaseDbManager::getCurrentUserId() const {
    CUserManager* user = CEnv::getInstance()->getUserManager();
    // Taken from the player's record, not from the auth service. Without a user manager it is
    // empty, which isValidUserId rejects.
    return user != nullptr ? user->getCommonDb().userId : std::string();
}

std::string FirebaseDbManager::getServerTimeStampAsString() const {
    return __UsefulFunction::getCurrentTimeString(true);
}

// Keeps one value in the local store at once. It uses neither the queue nor the database, so it
// needs no full query first.
void FirebaseDbManager::setDataForWin32(std::string path, const services::DbValue& value) {
    if (!isAbsolute(path)) {
        GameStop::Stop("FirebaseDbManager: a path must begin with \"/\": " + path);
        return;
    }
    replaceToReservedString(path);
    // The key is made from the resolved path, with SS in place of a slash: /a is kept under SSa.
    replaceA(path, "/", "SS");
    auto* store = engine::UserDefault::getInstance();
    switch (value.type()) {
    case services::DbValue::Type::Null:
        // Null stands for no value, just as writing null to a Firebase database removes the node.
        store->deleteValueForKey(path);
        break;
    case services::DbValue::Type::Integer:
        store->setIntegerForKey(path, static_cast<int>(value.asInt()));
        break;
    case services::DbValue::Type::Double:
        store->setDoubleForKey(path, value.asDouble());
        break;
    case services::DbValue::Type::Bool:
        store->setBoolForKey(path, value.asBool());
        break;
    case services::DbValue::Type::String:
        store->setStringForKey(path, value.asString());
        break;
    default:
        GameStop::Stop("FirebaseDbManager: a value of this type cannot be kept on the desktop: " + path);
        break;
    }
}
