#include "services/database/Database.h"

#include "services/database/DatabaseError.h"
#include "services/database/DatabaseStore.h"

#include <cmath>
#include <mutex>

namespace services {

namespace {

bool isStorable(const DbValue& value) {
    switch (value.type()) {
    case DbValue::Type::Double:
        return std::isfinite(value.asDouble());
    case DbValue::Type::Map:
        for (const auto& [key, child] : value.asMap()) {
            if (!DbPath::isValidKey(key) || !isStorable(child)) {
                return false;
            }
        }
        return true;
    default:
        return true;
    }
}

} // namespace

// Lives on the main thread only: whether the listener may still be called.
struct Database::ListenerHandle {
    DbValueListener* listener = nullptr;
    bool active = true;
};

// What the worker thread owns; jobs keep it alive.
struct Database::Core {
    explicit Core(std::string folder) : store(std::move(folder)) {}

    struct Watch {
        DbPath path;
        DbValue last;
        std::shared_ptr<ListenerHandle> handle;
    };

    // After a completed write: tell each listener whose value it changed.
    void notify(Dispatcher& dispatcher, const std::vector<DbPath>& written) {
        std::lock_guard lock(watchMutex);
        for (auto& [id, watch] : watches) {
            bool touched = false;
            for (const auto& path : written) {
                touched = touched || watch.path.overlaps(path);
            }
            DbValue now;
            if (!touched || !store.read(watch.path, now) || now == watch.last) {
                continue;
            }
            watch.last = now;
            deliver(dispatcher, 0, watch.handle, DbSnapshot{watch.path.key(), std::move(now)});
        }
    }

    static void deliver(Dispatcher& dispatcher, int frames, std::shared_ptr<ListenerHandle> handle,
                        DbSnapshot snapshot) {
        postAfterFrames(dispatcher, frames, [handle = std::move(handle), snapshot = std::move(snapshot)] {
            if (handle->active) {
                handle->listener->onValueChanged(snapshot);
            }
        });
    }

    static void cancel(Dispatcher& dispatcher, int frames, std::shared_ptr<ListenerHandle> handle, int error,
                       std::string message) {
        postAfterFrames(dispatcher, frames,
                        [handle = std::move(handle), error, message = std::move(message)] {
                            if (handle->active) {
                                handle->active = false;
                                handle->listener->onCancelled(error, message);
                            }
                        });
    }

    DatabaseStore store;
    bool opened = false;
    int openError = 0;
    std::string openMessage;
    std::mutex watchMutex;
    std::map<ListenerId, Watch> watches;
};

Database::Database(Dispatcher& dispatcher, std::string folder)
    : dispatcher_(dispatcher), core_(std::make_shared<Core>(std::move(folder))) {
    Promise<Done> promise;
    ready_ = promise.future();
    Fault fault = faults_.take("open");
    worker_.run([core = core_, &dispatcher, fault, promise]() mutable {
        if (fault.errorCode != 0) {
            core->openError = fault.errorCode;
            core->openMessage = fault.message;
        } else if (core->store.open()) {
            core->opened = true;
        } else {
            core->openError = core->store.error();
            core->openMessage = core->store.errorMessage();
        }
        auto outcome = core->opened ? Outcome<Done>::success({})
                                    : Outcome<Done>::failure(core->openError, core->openMessage);
        postAfterFrames(dispatcher, fault.delayFrames,
                        [promise, outcome]() mutable { settle(promise, std::move(outcome)); });
    });
}

Database::~Database() {
    for (auto& [id, handle] : listeners_) {
        handle->active = false;
    }
}

template <typename T>
Future<T> Database::submit(const std::string& operation, std::function<Outcome<T>(Core&)> work) {
    Promise<T> promise;
    Fault fault = faults_.take(operation);
    enqueue([core = core_, dispatcher = &dispatcher_, fault, promise, work = std::move(work)]() mutable {
        Outcome<T> outcome;
        if (fault.errorCode != 0) {
            outcome = Outcome<T>::failure(fault.errorCode, fault.message);
        } else if (!core->opened) {
            outcome = Outcome<T>::failure(core->openError, core->openMessage);
        } else {
            outcome = work(*core);
        }
        postAfterFrames(*dispatcher, fault.delayFrames, [promise, outcome = std::move(outcome)]() mutable {
            settle(promise, std::move(outcome));
        });
    });
    return promise.future();
}

template <typename T> Future<T> Database::reject(int error, std::string message) {
    Promise<T> promise;
    dispatcher_.post(
        [promise, error, message = std::move(message)]() mutable { promise.fail(error, message); });
    return promise.future();
}

void Database::enqueue(std::function<void()> job) {
    if (online_) {
        worker_.run(std::move(job));
    } else {
        held_.push_back(std::move(job));
    }
}

Future<DbSnapshot> Database::get(const std::string& text) {
    auto path = DbPath::parse(text);
    if (!path) {
        return reject<DbSnapshot>(code(DatabaseError::InvalidPath), "invalid path: " + text);
    }
    return submit<DbSnapshot>("get", [path = *path](Core& core) {
        DbValue value;
        if (!core.store.read(path, value)) {
            return Outcome<DbSnapshot>::failure(core.store.error(), core.store.errorMessage());
        }
        return Outcome<DbSnapshot>::success(DbSnapshot{path.key(), std::move(value)});
    });
}

Future<Done> Database::set(const std::string& text, DbValue value) {
    auto path = DbPath::parse(text);
    if (!path) {
        return reject<Done>(code(DatabaseError::InvalidPath), "invalid path: " + text);
    }
    if (!isStorable(value) || (path->isRoot() && !value.isNull() && !value.isMap())) {
        return reject<Done>(code(DatabaseError::InvalidValue), "value cannot be stored at " + text);
    }
    return submitWrite("set", {{*path, std::move(value)}});
}

Future<Done> Database::update(const std::map<std::string, DbValue>& children) {
    std::vector<std::pair<DbPath, DbValue>> writes;
    for (const auto& [text, value] : children) {
        auto path = DbPath::parse(text);
        if (!path) {
            return reject<Done>(code(DatabaseError::InvalidPath), "invalid path: " + text);
        }
        if (!isStorable(value) || (path->isRoot() && !value.isNull() && !value.isMap())) {
            return reject<Done>(code(DatabaseError::InvalidValue), "value cannot be stored at " + text);
        }
        for (const auto& [earlier, unused] : writes) {
            if (earlier.overlaps(*path)) {
                return reject<Done>(code(DatabaseError::InvalidUpdate),
                                    "update paths lie inside one another: " + earlier.text() + ", " + text);
            }
        }
        writes.emplace_back(std::move(*path), value);
    }
    return submitWrite("update", std::move(writes));
}

Future<Done> Database::submitWrite(const std::string& operation,
                                   std::vector<std::pair<DbPath, DbValue>> writes) {
    return submit<Done>(operation, [writes = std::move(writes), dispatcher = &dispatcher_](Core& core) {
        if (writes.empty()) {
            return Outcome<Done>::success({});
        }
        if (!core.store.write(writes)) {
            return Outcome<Done>::failure(core.store.error(), core.store.errorMessage());
        }
        std::vector<DbPath> written;
        for (const auto& write : writes) {
            written.push_back(write.first);
        }
        core.notify(*dispatcher, written);
        return Outcome<Done>::success({});
    });
}

std::string Database::push(const std::string& text) {
    return DbPath::parse(text) ? pushKeys_.next() : std::string();
}

Database::ListenerId Database::addValueListener(const std::string& text, DbValueListener* listener) {
    auto handle = std::make_shared<ListenerHandle>();
    handle->listener = listener;
    auto path = DbPath::parse(text);
    if (!path) {
        Core::cancel(dispatcher_, 0, handle, code(DatabaseError::InvalidPath), "invalid path: " + text);
        return 0;
    }
    ListenerId id = nextListener_++;
    listeners_[id] = handle;
    Fault fault = faults_.take("listen");
    enqueue([core = core_, dispatcher = &dispatcher_, fault, id, path = *path, handle]() mutable {
        if (fault.errorCode != 0 || !core->opened) {
            Core::cancel(*dispatcher, fault.delayFrames, handle,
                         fault.errorCode ? fault.errorCode : core->openError,
                         fault.errorCode ? fault.message : core->openMessage);
            return;
        }
        DbValue value;
        if (!core->store.read(path, value)) {
            Core::cancel(*dispatcher, fault.delayFrames, handle, core->store.error(),
                         core->store.errorMessage());
            return;
        }
        std::lock_guard lock(core->watchMutex);
        core->watches[id] = Core::Watch{path, value, handle};
        Core::deliver(*dispatcher, fault.delayFrames, handle, DbSnapshot{path.key(), value});
    });
    return id;
}

void Database::removeValueListener(ListenerId id) {
    auto it = listeners_.find(id);
    if (it == listeners_.end()) {
        return;
    }
    it->second->active = false;
    listeners_.erase(it);
    enqueue([core = core_, id] {
        std::lock_guard lock(core->watchMutex);
        core->watches.erase(id);
    });
}

void Database::goOffline() {
    online_ = false;
}

void Database::goOnline() {
    online_ = true;
    while (!held_.empty()) {
        worker_.run(std::move(held_.front()));
        held_.pop_front();
    }
}

} // namespace services
