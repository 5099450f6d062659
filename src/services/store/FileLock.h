#pragma once

#include <string>

namespace services {

// An exclusive lock on a file, held while the object lives, so that a second copy of the game on the
// same data folder is turned away instead of writing beside the first. The system drops the lock
// when the process ends, also when it is killed.
class FileLock {
public:
    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // False with the reason in error(); heldElsewhere() tells whether another holder is the cause.
    bool acquire(const std::string& path);
    bool heldElsewhere() const { return heldElsewhere_; }
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string error_;
};

} // namespace services
