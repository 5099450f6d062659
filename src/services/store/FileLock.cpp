/*
 * Takes a non-blocking exclusive flock on a file, created if needed, and keeps its descriptor open
 * for the object's lifetime.
 */
#include "services/store/FileLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace services {

FileLock::~FileLock() {
    if (fd_ >= 0) {
        ::close(fd_); // closing drops the lock
    }
}

bool FileLock::acquire(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        // errno is read before close(), which may overwrite it.
        heldElsewhere_ = errno == EWOULDBLOCK;
        error_ = heldElsewhere_ ? "the data folder is in use by another copy of the game"
                                : "cannot lock " + path + ": " + std::strerror(errno);
        ::close(fd_);
        // Keeps the destructor from closing the descriptor a second time.
        fd_ = -1;
        return false;
    }
    return true;
}

} // namespace services
