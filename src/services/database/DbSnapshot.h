#pragma once

#include "services/database/DbValue.h"

#include <string>

namespace services {

// The value found at a path, with the path's last piece as its key (empty for the root). A node that
// does not exist reads as null.
struct DbSnapshot {
    std::string key;
    DbValue value;

    bool exists() const { return !value.isNull(); }
};

} // namespace services
