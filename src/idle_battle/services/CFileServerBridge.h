#pragma once

#include "idle_battle/services/CFileServerBridgeDelegate.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>

class FileServerTransport;

// One file of a download task: its name on the server and on disk, the server sub-path (may be empty)
// and the folders below the writable path that receive it. A skipped entry counts as done unfetched.
class DownloadFileObject {
public:
    std::string fileName;
    std::string serverPath;
    std::set<std::string> localFolders;
    bool isSkipped = false;
};

// Downloads a task's files from the file server into the writable folder. It keeps a queue of entries,
// sends up to a fixed number of GET requests at a time, writes each answered file into its folders,
// puts files whose request or write failed back at the end of the queue, and tells its delegate about
// each finished file and the finished task. Misuse (a second start, files added once started, a second
// task name) is an impossible state and stops the game. Answers that arrive after a reset, or after the
// bridge is gone, are dropped. The delegate is called with the bridge's lock released, so it may call
// back into the bridge, even reset or destroy it.
class CFileServerBridge {
public:
    explicit CFileServerBridge(int maxRequests);
    ~CFileServerBridge();
    CFileServerBridge(const CFileServerBridge&) = delete;
    CFileServerBridge& operator=(const CFileServerBridge&) = delete;

    bool init() { return true; }
    // Back to idle: the task info, every entry and the server are dropped; the task name stays.
    void reset();

    // The first name sticks; any second call stops the game.
    void setTaskName(const std::string& taskName);
    const std::string& getTaskName() const { return _taskName; }
    // A trailing "/" is dropped.
    void setServerDomain(const std::string& domain);
    void setDelegate(CFileServerBridgeDelegate* delegate) { _delegate = delegate; }
    // The engine's HTTP client unless another is set. Not owned; it must outlive every request it
    // was given.
    void setTransport(FileServerTransport* transport);
    // Takes ownership; the previous info is deleted.
    void setTaskInfo(FileServerTaskInfo* info);

    // Takes ownership of the entry.
    void addFileToDownload(DownloadFileObject* file);
    void addFileToDownload(const std::string& fileName, const std::string& serverPath,
                           const std::string& localFolder);
    // The pending queue, for a caller that fills it directly before the first start.
    std::deque<DownloadFileObject*>* getFileVectorPtr();

    void startDownload();
    // Requests in flight still complete; nothing new starts until resumed.
    void pauseDownload();
    void stopDownload();
    void resumeDownload();

    // Puts the file of an unanswered or failed request back at the end of the queue.
    void addFailedFile(const std::string& key);

    void getDownloadState(int& done, int& total);
    bool isCompleted();
    bool isDownloaderBegunOnce() const { return _isDownloaderBegunOnce; }
    // Deliberately empty: there is nothing to trace or finish beyond what the delegate hears.
    void traceAll() {}
    void taskIsCompleted() {}

private:
    // Each reset starts a new generation; answers carry the one they were sent in.
    using Generation = std::shared_ptr<int>;

    std::string requestKey(const DownloadFileObject& file) const;
    std::string requestAddress(const DownloadFileObject& file) const;
    // Empty when the folder would lead outside the writable folder, or the name outside its folder.
    static std::string localFolderPath(const std::string& writablePath, const std::string& folder);
    static std::string localFilePath(const std::string& writablePath, const std::string& folder,
                                     const std::string& fileName);
    static bool isSafeEntry(const DownloadFileObject& file);
    // Such files are never requested and leave the task (logged), which completes with the others.
    void refuseUnsafePendingFiles();
    void deleteAllFiles();
    // True when the task is complete at once and the delegate is to hear it.
    bool startDownloadLocked();
    void createLocalFolders();
    // True when at least one request was sent.
    bool startRequests();

    void requestHttpGet(DownloadFileObject* file);
    void onRequestCompleted(const std::string& key, int statusCode, const std::string& body);
    bool writeFile(const DownloadFileObject& file, const std::string& body) const;
    // Hands a freed request slot to the next pending file; takes the lock itself when asked.
    void downloadNextFile(bool lock);
    void downloadNextFileLocked();
    // Tells the delegate of the finished task, unless the bridge was reset or destroyed since the
    // generation was taken or the task is no longer done. Called without the lock.
    void tellTaskCompleted(const std::weak_ptr<int>& generation);
    bool isTaskDone() const;

    CFileServerBridgeDelegate* _delegate = nullptr;
    FileServerTaskInfo* _taskInfo = nullptr;
    std::deque<DownloadFileObject*> _pendingFiles;
    std::deque<DownloadFileObject*> _doneFiles;
    // Files whose name would be written outside their folder; kept only to be deleted.
    std::deque<DownloadFileObject*> _refusedFiles;
    std::set<std::string> _localFolderPaths;
    std::map<std::string, DownloadFileObject*> _requestsByKey;
    std::mutex _mutex;
    bool _canStart = true;
    bool _isDownloaderBegunOnce = false;
    std::string _serverDomain;
    int32_t _totalFileCount = 0;
    bool _isPaused = false;
    std::string _taskName;
    int32_t _maxRequests = 0;
    int32_t _requestsInFlight = 0;
    int32_t _freeRequestSlots = 0;
    FileServerTransport* _transport;
    Generation _generation;
};
