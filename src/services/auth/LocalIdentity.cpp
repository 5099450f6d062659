#include "services/auth/LocalIdentity.h"

#include "services/auth/AuthError.h"
#include "services/core/RandomId.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <unistd.h>

namespace services {

namespace {

constexpr std::size_t kMadeIdLength = 28;

std::mutex& creationMutex() {
    static std::mutex mutex;
    return mutex;
}

bool readId(const std::string& path, std::string& id) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    id.assign(std::istreambuf_iterator<char>(in), {});
    while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) {
        id.pop_back();
    }
    return true;
}

// Writes the id beside the target, syncs it and links it into place: linking fails when the target
// appeared meanwhile, so a kept id is never replaced.
bool publishId(const std::string& path, const std::string& id, std::string& error) {
    std::string temporary = path + ".new";
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::string line = id + "\n";
    bool written =
        ::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(fd) == 0;
    ::close(fd);
    bool linked = written && (::link(temporary.c_str(), path.c_str()) == 0 || errno == EEXIST);
    if (!linked) {
        error = std::strerror(errno);
    }
    ::unlink(temporary.c_str());
    int folder =
        ::open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return linked;
}

} // namespace

bool LocalIdentity::isValidId(const std::string& id) {
    return !id.empty() && id.size() <= 128 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

Outcome<std::string> LocalIdentity::loadOrCreate(const std::string& folder, const std::string& configuredId) {
    if (!configuredId.empty()) {
        return isValidId(configuredId) ? Outcome<std::string>::success(configuredId)
                                       : Outcome<std::string>::failure(code(AuthError::StoreUnavailable),
                                                                       "local_user_id is not a valid id");
    }
    std::lock_guard lock(creationMutex());
    std::string path = folder + "/local_user_id";
    std::string id;
    std::string error;
    if (!readId(path, id)) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        if (!publishId(path, makeRandomId(kMadeIdLength), error) || !readId(path, id)) {
            return Outcome<std::string>::failure(code(AuthError::StoreUnavailable),
                                                 "cannot keep the local user id: " + error);
        }
    }
    if (!isValidId(id)) {
        return Outcome<std::string>::failure(code(AuthError::StoreUnavailable),
                                             "the kept local user id is damaged: " + path);
    }
    return Outcome<std::string>::success(id);
}

} // namespace services
