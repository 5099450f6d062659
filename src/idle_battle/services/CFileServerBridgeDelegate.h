#pragma once

#include <string>

class DownloadFileObject;

// The user's own record of a download task. The bridge keeps it, deletes it when it is replaced or
// reset, and hands it back unchanged when the task completes.
class FileServerTaskInfo {
public:
    virtual ~FileServerTaskInfo() = default;
};

// Told by the file-server bridge about its progress. Both calls come with the bridge's lock released,
// so they may call back into the bridge.
class CFileServerBridgeDelegate {
public:
    virtual ~CFileServerBridgeDelegate() = default;
    // A file was written into every one of its folders.
    virtual void fileDownloadIsCompleted(const std::string& taskName, DownloadFileObject* file) = 0;
    // Every file of the task is written or skipped.
    virtual void downloadTaskIsCompleted(const std::string& taskName, FileServerTaskInfo* info) = 0;
};
