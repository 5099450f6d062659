/*
 * Stores a tree of values as one SQLite row per leaf and builds the tree again on reading. open()
 * must succeed first: it takes the folder lock, opens the file, then checks or creates the table.
 * A write clears the node's old rows and any leaf rows above it before adding new ones, so read()
 * can take an exact row as the whole answer.
 */
#include "services/database/DatabaseStore.h"

#include "services/database/DatabaseError.h"

#include <filesystem>
#include <map>
#include <optional>
#include <sqlite3.h>
#include <system_error>

namespace services {

namespace {

// Marks the file as ours, so that an unrelated SQLite file is never taken for an empty record.
constexpr long long kApplicationId = 0x4f52564b;
constexpr long long kSchemaVersion = 1;

// The paths strictly below a node lie in [prefix + "/", prefix + "0"): '0' is the character after '/'.
std::pair<std::string, std::string> subtreeRange(const std::string& prefix) {
    // For "/a" this gives "/a/" up to "/a0", which takes in "/a/b" but not "/a" itself, "/a-b" or
    // "/ab". The root's empty prefix gives "/" up to "0", so every path with a leading slash.
    return {prefix + "/", prefix + "0"};
}

// A tree built up from leaf rows before it becomes a value.
struct TreeNode {
    std::optional<DbValue> leaf;
    std::map<std::string, TreeNode> children;

    // A leaf wins over children. A node with neither gives an empty map, which DbValue turns into
    // null, so a path without rows reads as null.
    DbValue toValue() const {
        if (leaf) {
            return *leaf;
        }
        DbValue::Map map;
        for (const auto& [key, node] : children) {
            map.emplace(key, node.toValue());
        }
        return DbValue(std::move(map));
    }
};

DbValue leafFromRow(const SqliteStatement& row, int kindColumn) {
    switch (static_cast<DbValue::Type>(row.columnInt(kindColumn))) {
    case DbValue::Type::Integer:
        return DbValue(row.columnInt(kindColumn + 1));
    case DbValue::Type::Double:
        return DbValue(row.columnDouble(kindColumn + 1));
    case DbValue::Type::Bool:
        return DbValue(row.columnInt(kindColumn + 1) != 0);
    case DbValue::Type::String:
        return DbValue(row.columnText(kindColumn + 1));
    default:
        return DbValue();
    }
}

// Fills slots 2 and 3. insertLeaves() has already turned away nulls and maps, so the default case
// is text. A bool is stored as 0 or 1; only the kind tells it from an integer.
void bindLeaf(SqliteStatement& statement, const DbValue& value) {
    statement.bind(2, static_cast<std::int64_t>(value.type()));
    switch (value.type()) {
    case DbValue::Type::Integer:
        statement.bind(3, value.asInt());
        break;
    case DbValue::Type::Double:
        statement.bind(3, value.asDouble());
        break;
    case DbValue::Type::Bool:
        statement.bind(3, static_cast<std::int64_t>(value.asBool() ? 1 : 0));
        break;
    default:
        statement.bind(3, value.asString());
        break;
    }
}

} // namespace

DatabaseStore::DatabaseStore(std::string folder) : folder_(std::move(folder)) {}

bool DatabaseStore::open() {
    std::error_code ignored;
    std::filesystem::create_directories(folder_, ignored);
    // The lock comes before the file is opened, so a second copy stops here without touching
    // records.db.
    if (!lock_.acquire(folder_ + "/records.lock")) {
        return failWith(code(lock_.heldElsewhere() ? DatabaseError::InUse : DatabaseError::DiskFailure),
                        lock_.error());
    }
    if (!connection_.open(folder_ + "/records.db")) {
        return failWith(code(connection_.damaged() ? DatabaseError::Damaged : DatabaseError::DiskFailure),
                        connection_.error());
    }
    return prepareSchema();
}

bool DatabaseStore::prepareSchema() {
    // A result of -1 is neither 0 nor the expected id, so it ends as Damaged, not as a new file to
    // fill.
    long long applicationId = connection_.queryInt("PRAGMA application_id", -1);
    long long tables = connection_.queryInt("SELECT count(*) FROM sqlite_master", -1);
    bool fresh = applicationId == 0 && tables == 0;
    if (!fresh && applicationId != kApplicationId) {
        return failWith(code(DatabaseError::Damaged), "records.db is not a record database");
    }
    if (!fresh && connection_.queryInt("PRAGMA user_version", -1) != kSchemaVersion) {
        return failWith(code(DatabaseError::Damaged), "records.db has an unknown layout");
    }
    if (!connection_.makeDurable()) {
        return failWith(code(DatabaseError::DiskFailure), connection_.error());
    }
    if (!fresh) {
        return true;
    }
    SqliteTransaction transaction(connection_);
    // The table and both marks go in with one commit, so a process killed midway leaves a file
    // that still counts as fresh. The literals are kApplicationId in decimal and kSchemaVersion;
    // each pair must change together.
    bool created =
        transaction.isOpen() &&
        connection_.exec("CREATE TABLE node (path TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                         "value) WITHOUT ROWID") &&
        connection_.exec("PRAGMA application_id = 1330796107") &&
        connection_.exec("PRAGMA user_version = 1") && transaction.commit();
    return created ||
           failWith(code(DatabaseError::DiskFailure), "cannot create records.db: " + connection_.lastError());
}

bool DatabaseStore::read(const DbPath& path, DbValue& out) {
    std::string prefix = path.text();
    if (!path.isRoot()) {
        auto exact = connection_.prepare("SELECT kind, value FROM node WHERE path = ?1");
        exact.bind(1, prefix);
        int rc = exact.step();
        if (rc == SQLITE_ROW) {
            out = leafFromRow(exact, 0);
            return true;
        }
        if (rc != SQLITE_DONE) {
            return failWith(code(DatabaseError::DiskFailure), "read failed: " + connection_.lastError());
        }
    }
    auto [low, high] = subtreeRange(prefix);
    auto rows = connection_.prepare("SELECT path, kind, value FROM node WHERE path >= ?1 AND path < ?2");
    rows.bind(1, low).bind(2, high);
    TreeNode root;
    int rc = rows.step();
    for (; rc == SQLITE_ROW; rc = rows.step()) {
        // Cuts off the prefix and walks the rest down from root: reading "/a" with rows "/a/b" = 1
        // and "/a/c/d" = 2 gives {b: 1, c: {d: 2}}.
        auto relative = DbPath::parse(rows.columnText(0).substr(prefix.size()));
        if (!relative) {
            continue;
        }
        TreeNode* node = &root;
        for (const auto& segment : relative->segments()) {
            node = &node->children[segment];
        }
        node->leaf = leafFromRow(rows, 1);
    }
    // Any end but SQLITE_DONE is an error; out then stays unchanged instead of holding part of a
    // tree.
    if (rc != SQLITE_DONE) {
        return failWith(code(DatabaseError::DiskFailure), "read failed: " + connection_.lastError());
    }
    out = root.toValue();
    return true;
}

bool DatabaseStore::write(const std::vector<Write>& writes) {
    SqliteTransaction transaction(connection_);
    if (!transaction.isOpen()) {
        return failWith(code(DatabaseError::DiskFailure), "cannot start a write: " + connection_.lastError());
    }
    for (const auto& [path, value] : writes) {
        if (!replace(path, value)) {
            return failWith(code(DatabaseError::DiskFailure), "write failed: " + connection_.lastError());
        }
    }
    return transaction.commit() ||
           failWith(code(DatabaseError::DiskFailure), "write failed: " + connection_.lastError());
}

bool DatabaseStore::replace(const DbPath& path, const DbValue& value) {
    std::string prefix = path.text();
    auto [low, high] = subtreeRange(prefix);
    auto clear = connection_.prepare("DELETE FROM node WHERE path = ?1 OR (path >= ?2 AND path < ?3)");
    if (!clear.bind(1, prefix).bind(2, low).bind(3, high).run()) {
        return false;
    }
    // A delete stops here, so a leaf above survives: with "/a" = 5, setting "/a/b" to null leaves
    // "/a" at 5.
    if (value.isNull()) {
        return true;
    }
    // A value below a leaf turns the leaf into a map.
    auto dropLeaf = connection_.prepare("DELETE FROM node WHERE path = ?1");
    for (DbPath above = path.parent(); !above.isRoot(); above = above.parent()) {
        // SQLite takes no new bindings on a stepped statement until it is reset.
        dropLeaf.reset();
        if (!dropLeaf.bind(1, above.text()).run()) {
            return false;
        }
    }
    return insertLeaves(prefix, value);
}

// Adds one row per leaf, going down through maps. Keys are joined as they stand, so they must be
// valid already.
bool DatabaseStore::insertLeaves(const std::string& prefix, const DbValue& value) {
    if (value.isMap()) {
        for (const auto& [key, child] : value.asMap()) {
            if (!insertLeaves(prefix + "/" + key, child)) {
                return false;
            }
        }
        return true;
    }
    if (value.isNull()) {
        return true;
    }
    // A plain INSERT fails on a path that is already there, so replace() has to clear the old rows
    // first.
    auto insert = connection_.prepare("INSERT INTO node (path, kind, value) VALUES (?1, ?2, ?3)");
    insert.bind(1, prefix);
    bindLeaf(insert, value);
    return insert.run();
}

// Returns false so that callers can record and return in one step. A later success does not clear
// the error.
bool DatabaseStore::failWith(int error, std::string message) {
    error_ = error;
    errorMessage_ = std::move(message);
    return false;
}

} // namespace services
