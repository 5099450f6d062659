#pragma once

namespace services {

// Error codes of the database's results. Callers treat any non-zero code as a failure; the numbers
// are fixed.
enum class DatabaseError : int {
    None = 0,
    InUse = 1,         // another copy of the game holds the data folder
    Damaged = 2,       // the database file is unreadable; it is left as it is
    DiskFailure = 3,   // the file could not be opened, read or written
    InvalidPath = 4,   // a path that does not begin with "/" or has a forbidden character
    InvalidValue = 5,  // a value that cannot be stored (a number that is not finite, a bad child name)
    InvalidUpdate = 6, // an update whose paths lie inside one another
};

inline int code(DatabaseError error) {
    return static_cast<int>(error);
}

} // namespace services
