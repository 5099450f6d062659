#pragma once

#include "idle_battle/services/CBigFileDownloaderDelegate.h"

#include <memory>
#include <mutex>
#include <string>

namespace engine {
class Downloader;
}

// Fetches one large file from a web address into a folder through the engine's downloader, with
// progress, pause, resume and stop, and tells its delegate how it went. A derived class supplies what
// happens once the file is written. The file's name must stay inside its folder: a name that leads
// out of it is never fetched, removed or written, and the download fails. A pause keeps the bytes
// received so far, and the resumed download continues from them where the server allows it.
class CBigFileDownloader {
public:
    CBigFileDownloader();
    virtual ~CBigFileDownloader();
    CBigFileDownloader(const CBigFileDownloader&) = delete;
    CBigFileDownloader& operator=(const CBigFileDownloader&) = delete;

    // Back to idle: the transfer and the task are dropped.
    void reset();
    // Not owned; may be null.
    void setDelegate(CBigFileDownloaderDelegate* delegate);
    // Takes ownership and creates the task's folder. Once a download was started the game stops.
    void setTaskInfo(DownloaderTaskInfo* task);
    bool isDownloaderBegunOnce();

    // Does nothing once the download has finished.
    void startDownload();
    // Stops the transfer and keeps what arrived.
    void pauseDownload();
    // Needs a pause before; then the same file is fetched again to the same place.
    void resumeDownload();
    // Stops the transfer and removes the file and its partial bytes.
    void stopDownload();

    void getDownloadState(long long& received, long long& expected);
    // True only after a download that succeeded with every expected byte.
    bool isCompleted();

protected:
    // Runs once the file is written, before the delegate hears of the success.
    virtual void downloadIsCompleted() = 0;

private:
    // The folder joined with the file's name; empty when the name leads outside the folder.
    static std::string safeFilePath(const DownloaderTaskInfo& task);
    void createDownloader();
    void destroyDownloader();
    void startFileTask();

    void procTaskProgress(int64_t totalBytesReceived, int64_t totalBytesExpected);
    void procFileTaskSuccess();
    void procTaskError();

    std::unique_ptr<engine::Downloader> _downloader;
    CBigFileDownloaderDelegate* _delegate = nullptr;
    std::unique_ptr<DownloaderTaskInfo> _taskInfo;
    DownloaderProgress _progress;
    std::mutex _mutex;
    bool _isDownloaderBegunOnce = false;
    bool _isPaused = false;
    bool _isSucceeded = false;
    std::string _filePath;
    // Replaced with each engine downloader; the callbacks of one that was dropped find theirs expired.
    std::shared_ptr<int> _transferToken;
    // True while an answer of the engine's downloader is being handled: that downloader is then
    // released on the next frame rather than from inside its own call.
    bool _isInCallback = false;
};
