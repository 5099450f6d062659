#pragma once

#include "engine/base/Data.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// FileUtils finds the game's resources and reads and writes files. A resource name is looked up in an
// ordered list of search paths; the first folder that holds it wins, and folders that do not exist are
// simply passed over. A relative search path is taken from the resource base (the folder that holds
// res/), so "res" means the game's resources whatever the working folder. Resource names never climb out
// of the folder they are looked up in. Writes replace a file in one step (temporary file, sync, rename),
// so a crash leaves either the old or the new content, never a mix.
class FileUtils {
public:
    static FileUtils* getInstance();

    // The folder of the running program, ending in "/".
    static std::string getExecutableDirectory();
    // The folder that holds res/, ending in "/": the program's own folder in a build, share/orvik/ beside
    // the program's bin/ folder once installed. The program's folder when neither holds res/.
    static std::string getResourceBaseDirectory();
    static std::string resourceBaseFor(const std::string& programFolder);

    // "res/" in the resource base: the first search path at start, and the one used while the list is empty.
    const std::string& getDefaultResourceRootPath() const { return defaultRoot_; }
    void setDefaultResourceRootPath(const std::string& path);

    // Paths are kept in order, each once and ending in "/"; relative ones are made absolute at once.
    void setSearchPaths(const std::vector<std::string>& paths);
    void addSearchPath(const std::string& path, bool front = false);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // The absolute path of an existing file or folder, or "" when no search path holds it. An absolute
    // name is returned unchanged when it exists.
    std::string fullPathForFilename(const std::string& filename) const;
    bool isFileExist(const std::string& filename) const;
    bool isDirectoryExist(const std::string& dirPath) const;
    static bool isAbsolutePath(std::string_view path) { return !path.empty() && path.front() == '/'; }

    // Whole contents of a resource or an absolute file; empty when it is missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;
    Data getDataFromFile(const std::string& filename) const;

    // Replace the file at an absolute path atomically; false (and the old file kept) on any failure.
    bool writeStringToFile(std::string_view text, const std::string& fullPath) const;
    bool writeDataToFile(const Data& data, const std::string& fullPath) const;

    // $XDG_DATA_HOME/orvik/ or ~/.local/share/orvik/, created when missing, always ending in "/".
    std::string getWritablePath() const;

    bool createDirectory(const std::string& dirPath) const;
    bool removeFile(const std::string& fullPath) const;
    bool renameFile(const std::string& oldFullPath, const std::string& newFullPath) const;
    // Entries of a folder as full paths, sorted; folders end in "/".
    std::vector<std::string> listFiles(const std::string& dirPath) const;

    // Called with the name of every resource that a loader needed and no search path holds, so that
    // tools can treat a missing file as a fault. Reads of absolute paths (the player's own files) and
    // mere existence checks are not reported. An empty handler stops the reports.
    using MissingFileHandler = std::function<void(const std::string& name)>;
    void setMissingFileHandler(MissingFileHandler handler) { missingHandler_ = std::move(handler); }
    void reportMissing(const std::string& name) const;

    // Lexically resolves "." and ".." in a relative name; false when it would climb above its start.
    static bool normalizeRelative(std::string_view name, std::string& out);

private:
    FileUtils();
    std::string absoluteFolder(const std::string& path) const;
    bool writeBytes(const void* bytes, size_t size, const std::string& fullPath) const;

    std::string defaultRoot_;
    std::vector<std::string> searchPaths_;
    MissingFileHandler missingHandler_;
};

} // namespace engine
