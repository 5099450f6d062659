#pragma once

#include "services/database/DbPath.h"
#include "services/database/DbValue.h"
#include "services/store/FileLock.h"
#include "services/store/SqliteConnection.h"

#include <string>
#include <utility>
#include <vector>

namespace services {

// The tree of values as rows of one SQLite file, "records.db" in the data folder: one row for each
// leaf, keyed by its full path. A map is the set of leaves below it. Runs on the database's worker
// thread only. The folder is locked for as long as the store is open.
class DatabaseStore {
public:
    using Write = std::pair<DbPath, DbValue>;

    explicit DatabaseStore(std::string folder);

    // Locks the folder, opens the file and checks it. A file that cannot be read is left untouched.
    // On failure, error() holds the DatabaseError code and errorMessage() why.
    bool open();
    bool isOpen() const { return connection_.isOpen(); }
    int error() const { return error_; }
    const std::string& errorMessage() const { return errorMessage_; }

    bool read(const DbPath& path, DbValue& out);
    // Replaces the node at each path by its value (null deletes it), all in one transaction.
    bool write(const std::vector<Write>& writes);

private:
    bool prepareSchema();
    bool replace(const DbPath& path, const DbValue& value);
    bool insertLeaves(const std::string& prefix, const DbValue& value);
    bool failWith(int error, std::string message);

    std::string folder_;
    FileLock lock_;
    SqliteConnection connection_;
    int error_ = 0;
    std::string errorMessage_;
};

} // namespace services
