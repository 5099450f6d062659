#include "framework/io/AndroidFSWrapper.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "framework/core/Log.h"

namespace ANDROID_OS {

Util::String AndroidFSWrapper::ms_WritePath;
void* AndroidFSWrapper::ms_pAssetmgr = nullptr;

Util::String AndroidFSWrapper::Resolve(const Util::String& path) {
    if (path.Length() > 0 && path[0] == '/') {
        return path;
    }
    return ms_WritePath + path;
}

FILE* AndroidFSWrapper::OpenFile(const Util::String& path, IO::Stream::ENUM_ACCESS_MODE mode,
                                 IO::Stream::ENUM_ACCESS_PATTERN) {
    Util::String full = Resolve(path);
    g_printf("AndroidFSWrapper::OpenFile %s\n", full.AsCharPtr());
    const char* openMode = "r";
    switch (mode) {
    case IO::Stream::WriteAccess:
        openMode = "w";
        break;
    case IO::Stream::AppendAccess:
        openMode = "a";
        break;
    case IO::Stream::ReadWriteAccess:
        openMode = "r+";
        break;
    default:
        break;
    }
    return std::fopen(full.AsCharPtr(), openMode);
}

void AndroidFSWrapper::CloseFile(FILE* handle) {
    if (handle != nullptr) {
        std::fclose(handle);
    }
}

void AndroidFSWrapper::Write(FILE* handle, const void* data, int n) {
    if (n <= 0) {
        return;
    }
    if (std::fwrite(data, 1, n, handle) < static_cast<size_t>(n)) {
        g_error("FSWrapper: WriteFile() failed \n");
    }
}

int AndroidFSWrapper::Read(FILE* handle, void* buffer, int n) {
    int count = n > 0 ? static_cast<int>(std::fread(buffer, 1, n, handle)) : 0;
    if (count == 0) {
        g_error("FSWrapper: ReadFile() failed\n");
    }
    return count;
}

void AndroidFSWrapper::Seek(FILE* handle, int offset, IO::Stream::ENUM_SEEK_ORIGIN origin) {
    int whence = SEEK_SET;
    if (origin == IO::Stream::SeekCurrent) {
        whence = SEEK_CUR;
    } else if (origin == IO::Stream::SeekEnd) {
        whence = SEEK_END;
    }
    std::fseek(handle, offset, whence);
}

int AndroidFSWrapper::Tell(FILE* handle) {
    return static_cast<int>(std::ftell(handle));
}

void AndroidFSWrapper::Flush(FILE* handle) {
    std::fflush(handle);
}

bool AndroidFSWrapper::Eof(FILE* handle) {
    return std::feof(handle) != 0;
}

int AndroidFSWrapper::GetFileSize(FILE* handle) {
    // Buffered writes count: they are flushed before the size is asked.
    std::fflush(handle);
    struct stat info {};
    if (fstat(fileno(handle), &info) != 0) {
        return 0;
    }
    return static_cast<int>(info.st_size);
}

void AndroidFSWrapper::SetReadOnly(const Util::String& path, bool readOnly) {
    struct stat info {};
    if (stat(path.AsCharPtr(), &info) != 0) {
        return;
    }
    mode_t mode = info.st_mode & 07777;
    mode = readOnly ? (mode & ~S_IWUSR) : (mode | S_IWUSR);
    chmod(path.AsCharPtr(), mode);
}

bool AndroidFSWrapper::IsReadOnly(const Util::String& path) {
    struct stat info {};
    if (stat(path.AsCharPtr(), &info) != 0) {
        return false;
    }
    bool ownerWrites = (info.st_mode & S_IWUSR) != 0;
    bool groupWrites = (info.st_mode & S_IWGRP) != 0 && info.st_gid == getegid();
    return !ownerWrites && !groupWrites;
}

bool AndroidFSWrapper::DeleteFile(const Util::String& path) {
    int result = unlink(path.AsCharPtr());
    if (result != 0) {
        g_error("AndroidFSWrapper::DeleteFile : Error %d %s\n", result, path.AsCharPtr());
        return false;
    }
    return true;
}

bool AndroidFSWrapper::DeleteDirectory(const Util::String& path) {
    int result = remove_directory(path.AsCharPtr());
    if (result != 0) {
        g_error("AndroidFSWrapper::DeleteDirectory : Error %d %s\n", result, path.AsCharPtr());
        return false;
    }
    return true;
}

bool AndroidFSWrapper::FileExists(const Util::String& path) {
    FILE* handle = std::fopen(Resolve(path).AsCharPtr(), "r");
    if (handle == nullptr) {
        return false;
    }
    std::fclose(handle);
    return true;
}

bool AndroidFSWrapper::DirectoryExists(const Util::String& path) {
    struct stat info {};
    return stat(path.AsCharPtr(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool AndroidFSWrapper::CreateDirectory(const Util::String& path) {
    g_printf("xx");
    mode_t previous = umask(0);
    bool created = mkdir(path.AsCharPtr(), 0777) == 0;
    umask(previous);
    return created;
}

bool AndroidFSWrapper::RenameFile(const Util::String& directory, const Util::String& from,
                                  const Util::String& to) {
    Util::String source = directory + from;
    Util::String target = directory + to;
    struct stat info {};
    if (stat(target.AsCharPtr(), &info) == 0) {
        return false;
    }
    return std::rename(source.AsCharPtr(), target.AsCharPtr()) == 0;
}

Util::Array<Util::String> AndroidFSWrapper::List(const Util::String& directory, const Util::String& pattern,
                                                 bool directories) {
    Util::Array<Util::String> names;
    DIR* dir = opendir(directory.AsCharPtr());
    if (dir == nullptr) {
        return names;
    }
    Util::String lowerPattern = pattern;
    lowerPattern.ToLower();
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        Util::String lowerName(entry->d_name);
        lowerName.ToLower();
        if (!Util::String::MatchPattern(lowerName, lowerPattern)) {
            continue;
        }
        Util::String full = directory + "/" + entry->d_name;
        struct stat info {};
        if (stat(full.AsCharPtr(), &info) != 0) {
            continue;
        }
        if (S_ISDIR(info.st_mode) == directories) {
            names.Append(entry->d_name);
        }
    }
    closedir(dir);
    return names;
}

Util::Array<Util::String> AndroidFSWrapper::ListFiles(const Util::String& directory,
                                                      const Util::String& pattern) {
    return List(directory, pattern, false);
}

Util::Array<Util::String> AndroidFSWrapper::ListDirectories(const Util::String& directory,
                                                            const Util::String& pattern) {
    return List(directory, pattern, true);
}

Util::String AndroidFSWrapper::GetFullPath(const Util::String& name) {
    return ms_WritePath + name;
}

int remove_directory(const char* path) {
    DIR* dir = opendir(path);
    if (dir == nullptr) {
        return -1;
    }
    int result = 0;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) {
            continue;
        }
        size_t length = std::strlen(path) + std::strlen(entry->d_name) + 2;
        char* child = static_cast<char*>(std::malloc(length));
        if (child == nullptr) {
            result = -1;
            break;
        }
        std::snprintf(child, length, "%s/%s", path, entry->d_name);
        struct stat info {};
        // lstat: a link to a directory is removed as a link, never followed.
        if (lstat(child, &info) != 0) {
            result = -1;
        } else if (S_ISDIR(info.st_mode)) {
            result = remove_directory(child);
        } else {
            result = unlink(child);
        }
        std::free(child);
        if (result != 0) {
            break;
        }
    }
    closedir(dir);
    if (result != 0) {
        return result;
    }
    return rmdir(path);
}

} // namespace ANDROID_OS
