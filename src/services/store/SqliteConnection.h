#pragma once

#include "services/store/SqliteStatement.h"

#include <string>

namespace services {

// An open SQLite file, used by one thread at a time. It is opened for writing and is never created
// over a file that is already there: a file SQLite cannot read stays as it is and open() fails.
// Every completed transaction is on disk before it returns (write-ahead log, full sync).
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Opens or creates the file and checks that it is sound. On failure returns false, with the reason
    // in error() and damaged() telling whether the file is unreadable (as opposed to unreachable).
    bool open(const std::string& path);
    bool isOpen() const { return db_ != nullptr; }
    bool damaged() const { return damaged_; }
    const std::string& error() const { return error_; }

    // Switches to the write-ahead log with full sync; the first change to the file.
    bool makeDurable();

    // open() for a file of this program: a new, empty file gets the schema (fixed SQL) and the
    // application id; a file that holds another application id is refused as damaged.
    bool openOwned(const std::string& path, long long applicationId, const char* schema);

    // For fixed SQL without data in it.
    bool exec(const char* sql);
    SqliteStatement prepare(const char* sql);
    // The single integer that a fixed query answers, or fallback.
    long long queryInt(const char* sql, long long fallback);

    bool begin();
    bool commit();
    void rollback();

    // The last error of the connection, as text.
    std::string lastError() const;

private:
    bool fail(const std::string& why, bool damaged);

    sqlite3* db_ = nullptr;
    bool damaged_ = false;
    std::string error_;
};

// Opens a transaction and rolls it back unless commit() succeeded.
class SqliteTransaction {
public:
    explicit SqliteTransaction(SqliteConnection& connection) : connection_(connection) {
        open_ = connection_.begin();
    }
    ~SqliteTransaction() {
        if (open_) {
            connection_.rollback();
        }
    }
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;

    bool isOpen() const { return open_; }
    bool commit() {
        if (open_ && connection_.commit()) {
            open_ = false;
            return true;
        }
        return false;
    }

private:
    SqliteConnection& connection_;
    bool open_ = false;
};

} // namespace services
