#pragma once

#include <cstdint>
#include <string>

// One large file to fetch: the task's name, the address, the file's name and the folder it goes to.
class DownloaderTaskInfo {
public:
    std::string identifier;
    std::string url;
    std::string fileName;
    // Without a final separator once the task is handed to a downloader.
    std::string storageFolder;
};

// How far a download has come. The expected size is -1 while the server has not said it.
class DownloaderProgress {
public:
    int64_t receivedBytes = 0;
    int64_t expectedBytes = 0;
    bool isDone = false;
};

// Told by a big-file downloader how its download goes, always on the main thread and with the
// downloader's lock released, so it may call back into the downloader.
class CBigFileDownloaderDelegate {
public:
    virtual ~CBigFileDownloaderDelegate() = default;
    virtual void downloadProgressIsChanged(DownloaderTaskInfo* task, DownloaderProgress* progress) = 0;
    virtual void downloadIsFinished(bool success, DownloaderTaskInfo* task) = 0;
};
