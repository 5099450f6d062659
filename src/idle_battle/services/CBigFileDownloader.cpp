/*
 * Runs one file transfer at a time on an engine downloader. setTaskInfo supplies the task,
 * startDownload or resumeDownload creates the downloader, and its callbacks lead to the proc
 * methods, which record the result under _mutex and call the delegate after releasing it. reset,
 * pauseDownload and stopDownload all drop the transfer through destroyDownloader and differ in
 * what else they clear. createDownloader, destroyDownloader and startFileTask take no lock
 * themselves and rely on the caller holding it.
 */
#include "idle_battle/services/CBigFileDownloader.h"

#include "app/GameStop.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/net/Downloader.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace {

// How many answers of an engine downloader are being handled right now (main thread only).
int callbackDepth = 0;

// Counting down in the destructor keeps the depth right however the callback is left. Copying is
// off because a copy would count down without having counted up.
class CallbackScope {
public:
    CallbackScope() { ++callbackDepth; }
    ~CallbackScope() { --callbackDepth; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

// An engine downloader cannot be destroyed from inside its own callback; one dropped there goes on
// the next frame, and its late answers are ignored meanwhile.
void release(std::unique_ptr<engine::Downloader> downloader) {
    if (downloader == nullptr) {
        return;
    }
    // The depth is shared by all big-file downloaders, so one dropped during another's callback
    // waits for the next frame too.
    if (callbackDepth == 0) {
        downloader.reset();
        return;
    }
    // A std::function must be copyable, so the lambda cannot hold a unique_ptr. Its body is empty
    // because holding the pointer is its whole job: the downloader goes when the scheduler lets go
    // of the function.
    std::shared_ptr<engine::Downloader> retired(std::move(downloader));
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread([retired] {});
}

} // namespace

CBigFileDownloader::CBigFileDownloader() = default;

CBigFileDownloader::~CBigFileDownloader() {
    std::lock_guard<std::mutex> lock(_mutex);
    _transferToken.reset();
    release(std::move(_downloader));
}

// Drops the transfer, the task and a pending pause, but keeps the delegate, so the next task
// reports to the same one.
void CBigFileDownloader::reset() {
    std::lock_guard<std::mutex> lock(_mutex);
    destroyDownloader();
    _taskInfo.reset();
    _isPaused = false;
}

void CBigFileDownloader::setDelegate(CBigFileDownloaderDelegate* delegate) {
    std::lock_guard<std::mutex> lock(_mutex);
    _delegate = delegate;
}

void CBigFileDownloader::setTaskInfo(DownloaderTaskInfo* task) {
    // Takes ownership before the check, so a task that is turned away is deleted as well; the
    // caller must not use the pointer again in either case.
    std::unique_ptr<DownloaderTaskInfo> owned(task);
    std::lock_guard<std::mutex> lock(_mutex);
    // The flag stays set after a download has finished or failed, so a new task is accepted only
    // once reset, pauseDownload or stopDownload has cleared it.
    if (_isDownloaderBegunOnce) {
        GameStop::Stop("big-file downloader: a new task while a download runs");
        return;
    }
    _taskInfo = std::move(owned);
    if (_taskInfo == nullptr) {
        return;
    }
    // One trailing separator is cut because the paths are joined with "/" later: "/data/big/"
    // becomes "/data/big", and the file "a.bin" gives "/data/big/a.bin".
    std::string& folder = _taskInfo->storageFolder;
    if (!folder.empty() && (folder.back() == '/' || folder.back() == '\\')) {
        folder.pop_back();
    }
    engine::FileUtils::getInstance()->createDirectory(folder);
}

bool CBigFileDownloader::isDownloaderBegunOnce() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _isDownloaderBegunOnce;
}

// An empty answer means that the name was refused: it is absolute, cannot be normalised or
// normalises to nothing. Callers must test for it before they use the path.
std::string CBigFileDownloader::safeFilePath(const DownloaderTaskInfo& task) {
    std::string name;
    if (engine::FileUtils::isAbsolutePath(task.fileName) ||
        !engine::FileUtils::normalizeRelative(task.fileName, name) || name.empty()) {
        return "";
    }
    return task.storageFolder + "/" + name;
}

void CBigFileDownloader::createDownloader() {
    if (_downloader != nullptr) {
        GameStop::Stop("big-file downloader: a second transfer while one runs");
        return;
    }
    _downloader = std::make_unique<engine::Downloader>();
    // The token stands for this one transfer. The callbacks hold it weakly, so answers of an
    // earlier downloader find theirs expired even when a new transfer is already running.
    _transferToken = std::make_shared<int>(0);
    std::weak_ptr<int> token = _transferToken;
    _downloader->onTaskProgress = [this, token](const engine::DownloadTask&, int64_t, int64_t received,
                                                int64_t expected) {
        if (!token.expired()) {
            CallbackScope scope;
            procTaskProgress(received, expected);
        }
    };
    _downloader->onFileTaskSuccess = [this, token](const engine::DownloadTask&) {
        if (!token.expired()) {
            CallbackScope scope;
            procFileTaskSuccess();
        }
    };
    _downloader->onTaskError = [this, token](const engine::DownloadTask&, engine::Downloader::Error,
                                             const std::string& text) {
        if (!token.expired()) {
            CallbackScope scope;
            engine::log("big-file downloader: %s", text.c_str());
            procTaskError();
        }
    };
}

// The token goes before the downloader, so that an answer arriving while the downloader still
// exists is ignored. Clearing the progress also clears isDone, which lets startDownload run again.
void CBigFileDownloader::destroyDownloader() {
    _transferToken.reset();
    release(std::move(_downloader));
    _isDownloaderBegunOnce = false;
    _isSucceeded = false;
    _progress = DownloaderProgress();
}

void CBigFileDownloader::startFileTask() {
    _filePath = _taskInfo->storageFolder + "/" + _taskInfo->fileName;
    // A refused name still goes to the engine's downloader, which reports it as a failure on a later
    // frame, as it does every other.
    _downloader->createDownloadFileTask(_taskInfo->url, _taskInfo->storageFolder, _taskInfo->fileName,
                                        _taskInfo->identifier);
}

void CBigFileDownloader::startDownload() {
    std::lock_guard<std::mutex> lock(_mutex);
    // isDone is set by failure as well as by success, so trying again needs reset, pauseDownload
    // or stopDownload first.
    if (_progress.isDone) {
        return;
    }
    if (_taskInfo == nullptr || !engine::FileUtils::isAbsolutePath(_taskInfo->storageFolder)) {
        GameStop::Stop("big-file downloader: started without a task in an absolute folder");
        return;
    }
    createDownloader();
    if (_downloader == nullptr) {
        return;
    }
    _isDownloaderBegunOnce = true;
    // A finished file from an earlier download is removed before the new transfer. resumeDownload
    // leaves out this step, and the temporary file is deleted only in stopDownload.
    const std::string target = safeFilePath(*_taskInfo);
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!target.empty() && files->isFileExist(target)) {
        files->removeFile(target);
    }
    startFileTask();
}

// Pausing ends the transfer instead of holding it: the byte counts go back to their initial
// values, while the task and the files stay for resumeDownload.
void CBigFileDownloader::pauseDownload() {
    std::lock_guard<std::mutex> lock(_mutex);
    destroyDownloader();
    _isPaused = true;
}

void CBigFileDownloader::resumeDownload() {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_isPaused) {
        GameStop::Stop("big-file downloader: resumed without a pause");
        return;
    }
    // Cleared before the checks below, so one pause allows one resume even when there is nothing
    // to restart.
    _isPaused = false;
    if (_progress.isDone || _taskInfo == nullptr) {
        return;
    }
    createDownloader();
    if (_downloader == nullptr) {
        return;
    }
    _isDownloaderBegunOnce = true;
    startFileTask();
}

// The task is kept, so startDownload can begin again from nothing. The transfer is dropped before
// its finished and temporary files are removed.
void CBigFileDownloader::stopDownload() {
    std::lock_guard<std::mutex> lock(_mutex);
    destroyDownloader();
    if (_taskInfo == nullptr) {
        return;
    }
    const std::string target = safeFilePath(*_taskInfo);
    if (target.empty()) {
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->removeFile(target);
    files->removeFile(engine::Downloader::temporaryPathFor(target));
}

// Both counts are read under one lock, so they belong to the same progress answer.
void CBigFileDownloader::getDownloadState(long long& received, long long& expected) {
    std::lock_guard<std::mutex> lock(_mutex);
    received = _progress.receivedBytes;
    expected = _progress.expectedBytes;
}

// Success alone is not enough: 4000 bytes of an expected 5000 gives false. A download of unknown
// size passes because procFileTaskSuccess replaces the negative expected count with the received
// one.
bool CBigFileDownloader::isCompleted() {
    std::lock_guard<std::mutex> lock(_mutex);
    return _progress.isDone && _isSucceeded && _progress.receivedBytes == _progress.expectedBytes;
}

void CBigFileDownloader::procTaskProgress(int64_t totalBytesReceived, int64_t totalBytesExpected) {
    CBigFileDownloaderDelegate* delegate = nullptr;
    DownloaderTaskInfo* task = nullptr;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _progress.receivedBytes = totalBytesReceived;
        _progress.expectedBytes = totalBytesExpected;
        delegate = _delegate;
        task = _taskInfo.get();
    }
    // Called after the lock is released, because _mutex is not recursive and a delegate that asks
    // for getDownloadState or pauseDownload would lock it a second time. The progress pointer
    // leads to the live record, not to a copy.
    if (delegate != nullptr) {
        delegate->downloadProgressIsChanged(task, &_progress);
    }
}

void CBigFileDownloader::procFileTaskSuccess() {
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _progress.isDone = true;
        _isSucceeded = true;
        // A server that never gave the size: what arrived is the whole file.
        if (_progress.expectedBytes < 0) {
            _progress.expectedBytes = _progress.receivedBytes;
        }
    }
    // Runs between the two locked blocks, so it may use the locking methods. Delegate and task are
    // read only afterwards, so a change made during this call counts for the report below.
    downloadIsCompleted();
    CBigFileDownloaderDelegate* delegate = nullptr;
    DownloaderTaskInfo* task = nullptr;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        delegate = _delegate;
        task = _taskInfo.get();
    }
    if (delegate != nullptr) {
        delegate->downloadIsFinished(true, task);
    }
}

void CBigFileDownloader::procTaskError() {
    CBigFileDownloaderDelegate* delegate = nullptr;
    DownloaderTaskInfo* task = nullptr;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        // The byte counts keep their last values, so getDownloadState still tells how far the
        // failed transfer came.
        _progress.isDone = true;
        _isSucceeded = false;
        delegate = _delegate;
        task = _taskInfo.get();
    }
    if (delegate != nullptr) {
        delegate->downloadIsFinished(false, task);
    }
}
