/*
 * Opens an SQLite file, checks it and wraps the calls made on it. openOwned() runs the whole
 * sequence: open and check, confirm ownership, switch the journal, then set up a new file in one
 * transaction. Failures in these steps go through fail(), which records the reason and closes the
 * connection.
 */
#include "services/store/SqliteConnection.h"

#include <sqlite3.h>

namespace services {

namespace {

bool isDamageCode(int rc) {
    // Extended result codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267,
    // and 267 & 0xff gives 11, SQLITE_CORRUPT.
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

} // namespace

SqliteConnection::~SqliteConnection() {
    sqlite3_close_v2(db_);
}

bool SqliteConnection::open(const std::string& path) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        return fail("cannot open " + path + ": " + sqlite3_errstr(rc), isDamageCode(rc));
    }
    if (sqlite3_db_readonly(db_, "main") == 1) {
        // SQLite falls back to reading a file it may not write; saving would then fail later.
        return fail(path + " cannot be written", false);
    }
    sqlite3_busy_timeout(db_, 2000);
    // The first read of the header shows whether the file is a database at all; quick_check then
    // walks every page. Neither writes anything.
    SqliteStatement check(db_, "PRAGMA quick_check");
    if (!check.valid()) {
        int code = sqlite3_errcode(db_);
        return fail("cannot read " + path + ": " + lastError(), isDamageCode(code));
    }
    int step = check.step();
    if (step != SQLITE_ROW) {
        return fail("cannot read " + path + ": " + lastError(), isDamageCode(step));
    }
    std::string verdict = check.columnText(0);
    // A sound file answers with the single row "ok"; otherwise the first row already describes a
    // problem.
    if (verdict != "ok") {
        return fail(path + " is damaged: " + verdict, true);
    }
    return true;
}

bool SqliteConnection::makeDurable() {
    SqliteStatement mode(db_, "PRAGMA journal_mode=WAL");
    if (mode.step() != SQLITE_ROW || mode.columnText(0) != "wal") {
        return fail("cannot switch to the write-ahead log: " + lastError(), false);
    }
    return exec("PRAGMA synchronous=FULL") || fail("cannot set full sync: " + lastError(), false);
}

bool SqliteConnection::openOwned(const std::string& path, long long applicationId, const char* schema) {
    if (!open(path)) {
        return false;
    }
    // The fallback of -1 keeps a failed query from passing as the 0 of a new file. A file with id
    // 0 but three tables is not fresh either, and is refused as foreign.
    long long id = queryInt("PRAGMA application_id", -1);
    long long tables = queryInt("SELECT count(*) FROM sqlite_master", -1);
    bool fresh = id == 0 && tables == 0;
    if (!fresh && id != applicationId) {
        return fail(path + " belongs to another program", true);
    }
    // Comes after the ownership check, so a foreign file is not changed, and before the
    // transaction, because SQLite cannot enter WAL mode inside one.
    if (!makeDurable()) {
        return false;
    }
    if (!fresh) {
        return true;
    }
    // The id is a constant of the program, not outside data; a pragma takes no bound parameter.
    std::string mark = "PRAGMA application_id = " + std::to_string(applicationId);
    bool created = false;
    {
        SqliteTransaction transaction(*this);
        // Schema and id are committed together. If a step fails, the rollback leaves the file
        // empty with id 0, so the next openOwned() treats it as fresh again.
        created = transaction.isOpen() && exec(schema) && exec(mark.c_str()) && transaction.commit();
    }
    return created || fail("cannot set up " + path + ": " + lastError(), false);
}

bool SqliteConnection::exec(const char* sql) {
    return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteConnection::prepare(const char* sql) {
    return SqliteStatement(db_, sql);
}

long long SqliteConnection::queryInt(const char* sql, long long fallback) {
    SqliteStatement statement(db_, sql);
    return statement.step() == SQLITE_ROW ? statement.columnInt(0) : fallback;
}

bool SqliteConnection::begin() {
    // IMMEDIATE takes the write lock at the start, so a competing writer shows up here, after the
    // busy timeout of 2000 ms, and not halfway through the changes.
    return exec("BEGIN IMMEDIATE");
}

bool SqliteConnection::commit() {
    return exec("COMMIT");
}

void SqliteConnection::rollback() {
    exec("ROLLBACK");
}

std::string SqliteConnection::lastError() const {
    return db_ ? sqlite3_errmsg(db_) : "not open";
}

bool SqliteConnection::fail(const std::string& why, bool damaged) {
    error_ = why;
    damaged_ = damaged;
    // open() calls this while its check statement still exists; close_v2 defers the real close
    // until that statement is finalized.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    return false;
}

} // namespace services
