#pragma once

#include "services/core/DataFolder.h"
#include "services/core/Dispatcher.h"
#include "services/core/FaultInjector.h"
#include "services/core/Future.h"
#include "services/core/Worker.h"
#include "services/database/DbPath.h"
#include "services/database/DbSnapshot.h"
#include "services/database/DbValue.h"
#include "services/database/DbValueListener.h"
#include "services/database/PushKeyGenerator.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace services {

// The game's database: one tree of values kept in the data folder, read and written by absolute
// paths such as "/users/abc/item/index_12/amount". All file work runs on a thread of its own; every
// result is a Future completed on the main thread on a later frame, never inside the call.
//
// A write that has completed without error is on disk and survives the process being killed. Writes
// and reads run in the order they were made. Error codes are those of DatabaseError.
//
// Opening starts at construction. When the file is damaged or another copy of the game holds the
// folder, ready() fails with DatabaseError::Damaged or InUse, every later call fails with the same
// code and message, and the file is left exactly as it was.
//
// Fault injection, by operation name: "open", "get", "set", "update", "listen".
class Database {
public:
    using ListenerId = std::uint64_t;

    // The dispatcher must outlive the database.
    Database(Dispatcher& dispatcher, std::string folder = dataFolder());
    // Finishes the writes already handed to the disk; calls still held while offline are dropped.
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Completes when the file is open and checked, or with the reason it cannot be used.
    Future<Done> ready() const { return ready_; }

    // The value at the path (null when there is none) with the path's last piece as key.
    Future<DbSnapshot> get(const std::string& path);

    // Replaces the node at the path by the value; null or an empty map deletes it. Nodes above a
    // value that held a plain value become maps.
    Future<Done> set(const std::string& path, DbValue value);

    // Sets each path to its value as set() does, all of them or none: the paths not named keep their
    // values. Paths may not lie inside one another. An empty map completes without writing.
    Future<Done> update(const std::map<std::string, DbValue>& children);

    // The name of a new child under the path, unique and later in byte order than every name pushed
    // before; nothing is written. Made at once, without the disk. Empty for an invalid path.
    std::string push(const std::string& path);

    // Attaches a listener to the path (see DbValueListener); the database does not own it, and it must
    // be removed before it dies. Returns 0 for an invalid path, after telling the listener.
    ListenerId addValueListener(const std::string& path, DbValueListener* listener);
    void removeValueListener(ListenerId id);

    // While offline, calls are held and nothing reaches the disk; going online runs them in order.
    void goOffline();
    void goOnline();
    bool isOnline() const { return online_; }

    FaultInjector& faults() { return faults_; }

    // Blocks until the calls handed to the disk so far have run. For shutdown and tests.
    void waitUntilIdle() { worker_.waitIdle(); }

private:
    struct Core;
    struct ListenerHandle;

    template <typename T>
    Future<T> submit(const std::string& operation, std::function<Outcome<T>(Core&)> work);
    template <typename T> Future<T> reject(int error, std::string message);
    Future<Done> submitWrite(const std::string& operation, std::vector<std::pair<DbPath, DbValue>> writes);
    void enqueue(std::function<void()> job);

    Dispatcher& dispatcher_;
    std::shared_ptr<Core> core_;
    FaultInjector faults_;
    PushKeyGenerator pushKeys_;
    Future<Done> ready_;
    bool online_ = true;
    std::deque<std::function<void()>> held_;
    std::map<ListenerId, std::shared_ptr<ListenerHandle>> listeners_;
    ListenerId nextListener_ = 1;
    Worker worker_; // last: it finishes its jobs before the rest goes
};

} // namespace services
