/*
 * Finds resources by relative name and reads and writes whole files. A name is first normalised,
 * then tried against the search folders in order; reading, existence checks and listing all build
 * on that lookup, while absolute paths bypass it. Folders are stored absolute and with a trailing
 * slash, so a lookup only has to append the name. Writing takes a full path and goes through a
 * temporary file that is renamed into place.
 */
#include "engine/files/FileUtils.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

namespace {

std::string withSlash(std::string path) {
    if (path.empty() || path.back() != '/') {
        path += '/';
    }
    return path;
}

// An empty path counts as not found, which lets callers pass on a failed lookup unchecked. stat
// follows symbolic links, so a link to a file counts as a file.
bool statPath(const std::string& path, struct stat& st) {
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return statPath(path, st) && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return statPath(path, st) && S_ISDIR(st.st_mode);
}

// "/a/b" gives "/a", "/a" gives "/", and a bare "a" gives ".", so the result can always be opened
// as a folder name.
std::string parentFolder(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// write may take fewer bytes than asked or be interrupted by a signal, so it is repeated from
// where it stopped until nothing is left.
bool writeAll(int fd, const void* bytes, size_t size) {
    const auto* p = static_cast<const char*>(bytes);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// Appends to out as it goes, so after a failure out may hold the first part of the file; use it
// only when the result is true.
bool readAll(const std::string& path, std::string& out) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    char buffer[65536];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            // Zero is the end of the file, a negative count a real error.
            ok = n == 0;
            break;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok;
}

} // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

// Members are initialised in the order the class declares them, so defaultRoot_ has to be declared
// before searchPaths_, which copies it.
FileUtils::FileUtils() : defaultRoot_(getResourceBaseDirectory() + "res/"), searchPaths_{defaultRoot_} {}

std::string FileUtils::getExecutableDirectory() {
    std::string buffer(4096, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (n <= 0) {
        return "./";
    }
    // readlink adds no terminator and returns the length, so the buffer is cut to it.
    buffer.resize(static_cast<size_t>(n));
    return withSlash(parentFolder(buffer));
}

std::string FileUtils::getResourceBaseDirectory() {
    // Worked out on the first call and kept, so a res folder that appears later is not noticed.
    static const std::string base = resourceBaseFor(getExecutableDirectory());
    return base;
}

std::string FileUtils::resourceBaseFor(const std::string& programFolder) {
    std::string own = withSlash(programFolder);
    if (isFolder(own + "res")) {
        return own;
    }
    // An installed game keeps the program in PREFIX/bin and its resources in PREFIX/share/orvik/res.
    std::string folder = own;
    // Without dropping the slash, parentFolder("/opt/bin/") would give "/opt/bin" again rather
    // than "/opt", the prefix that share is looked up in.
    folder.pop_back();
    const std::string installed = withSlash(parentFolder(folder)) + "share/orvik/";
    return isFolder(installed + "res") ? installed : own;
}

void FileUtils::setDefaultResourceRootPath(const std::string& path) {
    // The search paths hold copies, so folders already listed stay as they are. The new root
    // serves when the list is empty or an empty path is added. An empty path here leaves the root
    // unchanged.
    defaultRoot_ = absoluteFolder(path);
}

std::string FileUtils::absoluteFolder(const std::string& path) const {
    if (path.empty()) {
        return defaultRoot_;
    }
    if (isAbsolutePath(path)) {
        return withSlash(path);
    }
    std::string relative = path;
    // Dropping leading "./" gives "./maps" and "maps" the same text, which addSearchPath() needs
    // to recognise a duplicate.
    while (relative.rfind("./", 0) == 0) {
        relative.erase(0, 2);
    }
    return withSlash(getResourceBaseDirectory() + relative);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const std::string& path : paths) {
        addSearchPath(path);
    }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string folder = absoluteFolder(path);
    // A folder appears once; adding it again moves it to the asked end.
    std::erase(searchPaths_, folder);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), std::move(folder));
    } else {
        searchPaths_.push_back(std::move(folder));
    }
}

// Resolves "." and ".." on the text alone, without touching the disk: "a/./b//../c" becomes "a/c".
bool FileUtils::normalizeRelative(std::string_view name, std::string& out) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") {
            if (parts.empty()) {
                // A ".." with nothing left to remove would climb out of the search folder, so
                // "a/../../b" is refused.
                return false;
            }
            parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    out.clear();
    for (size_t i = 0; i < parts.size(); ++i) {
        out += (i ? "/" : "");
        out += parts[i];
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) {
        return "";
    }
    struct stat st {};
    if (isAbsolutePath(filename)) {
        return statPath(filename, st) ? filename : "";
    }
    std::string name;
    // A name such as "a/.." comes out empty and would otherwise match the search folder itself.
    if (!normalizeRelative(filename, name) || name.empty()) {
        return "";
    }
    const std::vector<std::string> fallback{defaultRoot_};
    // The first folder that has the name wins, so a file in an earlier folder hides its namesakes
    // in later ones. Folders match too; callers that need a regular file check for it.
    for (const std::string& folder : searchPaths_.empty() ? fallback : searchPaths_) {
        std::string candidate = folder + name;
        if (statPath(candidate, st)) {
            return candidate;
        }
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return isRegularFile(fullPathForFilename(filename));
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    return isFolder(isAbsolutePath(dirPath) ? dirPath : fullPathForFilename(dirPath));
}

void FileUtils::reportMissing(const std::string& name) const {
    if (missingHandler_ && !name.empty() && !isAbsolutePath(name)) {
        missingHandler_(name);
    }
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::string text;
    const std::string path = fullPathForFilename(filename);
    if (path.empty()) {
        reportMissing(filename);
    }
    // A missing name, a folder, a failed read and an empty file all give "". The missing handler
    // hears only of names that were not found.
    if (!isRegularFile(path) || !readAll(path, text)) {
        return "";
    }
    return text;
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
    // A std::string keeps its length and may hold zero bytes, so binary content passes through it
    // unchanged.
    const std::string text = getStringFromFile(filename);
    return Data(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool FileUtils::writeStringToFile(std::string_view text, const std::string& fullPath) const {
    return writeBytes(text.data(), text.size(), fullPath);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& fullPath) const {
    return writeBytes(data.getBytes(), data.getSize(), fullPath);
}

// The target is replaced in one step by the rename, so a reader sees either the old content or the
// new, and a failed write leaves the old file in place.
bool FileUtils::writeBytes(const void* bytes, size_t size, const std::string& fullPath) const {
    if (fullPath.empty() || fullPath.back() == '/' || isFolder(fullPath)) {
        return false;
    }
    // The temporary file sits beside the target because rename can't cross file systems. mkstemp
    // writes the chosen name over the Xs, so temp then holds the real path.
    std::string temp = fullPath + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        return false;
    }
    // mkstemp creates the file private to the owner; give it the usual permissions of a new file.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    // The content must reach the disk before the rename; otherwise a power cut could leave the new
    // name on an incomplete file.
    const bool written = writeAll(fd, bytes, size) && ::fsync(fd) == 0;
    // Kept apart from the test below so that the descriptor is closed even when writing failed.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), fullPath.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder: sync it so the new name survives a power cut.
    const int dir = ::open(parentFolder(fullPath).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string FileUtils::getWritablePath() const {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    // A relative XDG_DATA_HOME is ignored, as it would depend on the current folder.
    if (dataHome && isAbsolutePath(dataHome)) {
        base = dataHome;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home && *home ? home : "/tmp") + "/.local/share";
    }
    std::string path = withSlash(base) + "orvik/";
    createDirectory(path);
    return path;
}

bool FileUtils::createDirectory(const std::string& dirPath) const {
    if (dirPath.empty()) {
        return false;
    }
    std::string path = isAbsolutePath(dirPath) ? dirPath : absoluteFolder(dirPath);
    // Starting at 1 skips the leading slash, which would give an empty prefix. "/a/b" makes "/a",
    // then "/a/b".
    size_t pos = 1;
    while (pos <= path.size()) {
        pos = path.find('/', pos);
        if (pos == std::string::npos) {
            pos = path.size();
        }
        const std::string prefix = path.substr(0, pos);
        // EEXIST is also what mkdir reports when a plain file has the name, so the final
        // isFolder() decides the result.
        if (::mkdir(prefix.c_str(), 0777) != 0 && errno != EEXIST) {
            return false;
        }
        ++pos;
    }
    return isFolder(path);
}

bool FileUtils::removeFile(const std::string& fullPath) const {
    return isRegularFile(fullPath) && ::unlink(fullPath.c_str()) == 0;
}

bool FileUtils::renameFile(const std::string& oldFullPath, const std::string& newFullPath) const {
    // rename replaces a file that already exists under the new name.
    return isRegularFile(oldFullPath) && ::rename(oldFullPath.c_str(), newFullPath.c_str()) == 0;
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const {
    std::vector<std::string> entries;
    // A relative folder is looked up like a file, so only the first match is listed; folders of
    // the same name in later search paths are not merged in.
    const std::string resolved = isAbsolutePath(dirPath) ? dirPath : fullPathForFilename(dirPath);
    if (resolved.empty()) {
        return entries;
    }
    const std::string folder = withSlash(resolved);
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) {
        return entries;
    }
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        std::string full = folder + name;
        // Entries are full paths, and a trailing slash marks a folder.
        entries.push_back(isFolder(full) ? full + "/" : full);
    }
    ::closedir(dir);
    // readdir gives no particular order; sorting makes the listing repeatable.
    std::sort(entries.begin(), entries.end());
    return entries;
}

} // namespace engine
