#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// One file to fetch: where from, the file it becomes, and the caller's name for it.
struct DownloadTask {
    std::string identifier;
    std::string requestURL;
    std::string storagePath;
};

// Downloader fetches files over http or https into a folder, one after another on its own worker
// thread. The bytes go to "temp_" + the file's name beside the target and the file takes its name only
// once everything arrived and was written, so a target is never half written. A partial file left by
// a cut or an earlier downloader is continued with a range request where the server allows it, and
// started over where it does not. Progress, success and error come on the main thread through the
// director's scheduler, never from inside the call that started the task; each task ends in exactly
// one success or one error. Destroying the downloader stops its transfers (keeping partial files) and
// drops whatever it had not reported yet.
class Downloader {
public:
    // Error codes handed to onTaskError.
    enum class Error {
        BAD_TASK = 1,   // the address or the file name is refused
        NETWORK = 2,    // no answer, or the connection broke
        SERVER = 3,     // the server answered with an error status
        FILE_WRITE = 4, // the file could not be written or put in place
    };

    std::function<void(const DownloadTask&, int64_t bytesReceived, int64_t totalBytesReceived,
                       int64_t totalBytesExpected)>
        onTaskProgress;
    std::function<void(const DownloadTask&)> onFileTaskSuccess;
    std::function<void(const DownloadTask&, Error error, const std::string& errorText)> onTaskError;

    Downloader();
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    // Fetches url into folder/fileName. folder must be absolute; fileName is relative and may hold
    // subfolders but never leads outside folder.
    void createDownloadFileTask(const std::string& url, const std::string& folder,
                                const std::string& fileName, const std::string& identifier);

    // The partial file that a task for folder/fileName writes to.
    static std::string temporaryPathFor(const std::string& storagePath);

private:
    struct Job {
        DownloadTask task;
        bool valid = false;
        std::string refusal;
    };
    struct Shared;
    class Transfer;

    void run();

    std::shared_ptr<Shared> _shared;
    std::thread _worker;
};

} // namespace engine
