#pragma once

#include "services/core/Future.h"

#include <string>

namespace services {

// The id of the player of this device: the same in every run. It is the setting's local user id when
// one is set, and otherwise an id made on first use and kept in the file "local_user_id" of the data
// folder. A kept file is never replaced; one that holds no valid id makes the lookup fail. Ids are 1
// to 128 letters, digits, '-' or '_', so that they can name a node of the database.
class LocalIdentity {
public:
    static bool isValidId(const std::string& id);

    // Runs on a worker thread: it may touch the disk.
    static Outcome<std::string> loadOrCreate(const std::string& folder, const std::string& configuredId);
};

} // namespace services
