/*
 * Downloads files one after another on a worker thread and reports the outcome on the main thread.
 * Jobs pass through a locked queue; a transfer writes to a partial file beside the target,
 * continues one left by an earlier attempt when the server agrees, and renames it once complete.
 * Results travel back as functions posted to the scheduler. The state common to both threads is
 * held by shared pointer, so a function still waiting when the downloader is destroyed finds it
 * marked dead and does nothing.
 */
#include "engine/net/Downloader.h"

#include "engine/files/FileUtils.h"
#include "engine/net/CurlOptions.h"
#include "engine/scene/Director.h"

#include <curl/curl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

constexpr long kConnectSeconds = 10;
// A transfer slower than one byte a second for this long counts as broken.
constexpr long kStallSeconds = 30;
// Limits progress reports to about 20 a second, so a fast transfer does not flood the main thread.
constexpr auto kProgressInterval = std::chrono::milliseconds(50);
// How much of an error page is kept for the error text.
constexpr size_t kErrorBodyBytes = 512;

// A file that is missing or cannot be examined counts as empty, which makes the transfer start
// from the beginning.
int64_t fileSize(const std::string& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error ? 0 : int64_t(size);
}

} // namespace

// The mutex guards the job queue. The stop flag is atomic because curl's callbacks read it during
// a transfer without taking the lock.
struct Downloader::Shared {
    Downloader* owner = nullptr;
    bool alive = true; // main thread only
    std::atomic<bool> stopping{false};
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> jobs;

    // Runs fn on the main thread with the owner. The destructor clears the alive flag on that same
    // thread, so the owner cannot disappear between the test and the call.
    template <class Fn> void post(Fn fn) {
        Director::getInstance()->getScheduler()->performFunctionInMainThread(
            [self = shared_from(this), fn = std::move(fn)]() {
                if (self->alive) {
                    fn(*self->owner);
                }
            });
    }
    // The posted function needs a strong pointer to this block, but the block itself keeps a weak
    // one; a strong one would make it own itself and never be freed.
    static std::shared_ptr<Shared> shared_from(Shared* shared) { return shared->self.lock(); }
    std::weak_ptr<Shared> self;
};

// One file's transfer on the worker thread: it writes into the partial file and decides, from the
// answer's status, whether the bytes continue that file or replace it.
class Downloader::Transfer {
public:
    Transfer(Shared& shared, const DownloadTask& task)
        : _shared(shared), _task(task), _temporary(temporaryPathFor(task.storagePath)),
          _offset(fileSize(_temporary)) {}

    // Covers a cancelled transfer, which returns before finish() has closed the file.
    ~Transfer() { closeFile(); }

    void run() {
        CURL* easy = curl_easy_init();
        char errorBuffer[CURL_ERROR_SIZE] = {};
        curl_slist* headers = nullptr;
        // With 1000 bytes already stored this asks for "bytes=1000-", the remainder of the file.
        if (_offset > 0) {
            headers = curl_slist_append(headers, ("Range: bytes=" + std::to_string(_offset) + "-").c_str());
        }
        applyCommonCurlOptions(easy, kConnectSeconds);
        curl_easy_setopt(easy, CURLOPT_URL, _task.requestURL.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        // Sizes and ranges refer to the bytes as stored, so nothing is decoded on the way.
        curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, nullptr);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        // Must be set before the transfer starts, because write() asks this handle for the status
        // while data is arriving.
        _easy = easy;
        const CURLcode result = curl_easy_perform(easy);
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &_status);
        // The buffer holds curl's detailed message when there is one; otherwise the general text
        // for the result code is used.
        const std::string curlError = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(result);
        curl_slist_free_all(headers);
        curl_easy_cleanup(easy);
        _easy = nullptr;
        if (_shared.stopping) {
            return; // cancelled: nothing is reported, the partial file stays for a later resume
        }
        finish(result, curlError);
    }

private:
    static size_t onBody(char* data, size_t size, size_t count, void* user) {
        return static_cast<Transfer*>(user)->write(data, size * count);
    }

    static int onProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
        auto* self = static_cast<Transfer*>(user);
        // A non-zero return makes curl abort, which is how the destructor cuts a running transfer
        // short.
        if (self->_shared.stopping) {
            return 1;
        }
        self->_total = total;
        // Reports the bytes that reached the file, not curl's own count.
        self->reportProgress(total, self->_written, false);
        return 0;
    }

    size_t write(const char* data, size_t bytes) {
        // The first piece of the body decides where the bytes go: into the file, into the error
        // text, or nowhere.
        if (_file == nullptr && !_errorPage && !_badRange) {
            openFor(answerStatus());
        }
        if (_badRange) {
            // Taking fewer bytes than offered makes curl stop with a write error; finish() tells
            // the causes apart by the flags.
            return 0;
        }
        if (_errorPage) {
            // Keeps at most 512 bytes: with 500 stored and 100 arriving, 12 are added, and later
            // pieces add none. The full count is still returned so that curl carries on to the
            // end.
            _errorBody.append(
                data, std::min(bytes, kErrorBodyBytes - std::min(kErrorBodyBytes, _errorBody.size())));
            return bytes;
        }
        if (_file == nullptr || std::fwrite(data, 1, bytes, _file) != bytes) {
            _writeFailed = true;
            return 0;
        }
        _written += curl_off_t(bytes);
        return bytes;
    }

    // Asks curl directly, since _status is not filled in until the transfer has ended.
    long answerStatus() const {
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        return status;
    }

    // 206 continues the partial file; any other success starts it over (the server ignored the range).
    void openFor(long status) {
        if (status < 200 || status >= 300) {
            _errorPage = true;
            return;
        }
        const bool append = status == 206;
        if (append && !(_offset > 0 && rangeStartsAtOffset())) {
            // Part of the file, but not the part that continues ours.
            _badRange = true;
            return;
        }
        // Starting over discards the old bytes, so they must no longer count towards progress.
        if (!append) {
            _offset = 0;
        }
        std::error_code ignored;
        // An error here is not examined, as a missing folder shows up when the file cannot be
        // opened.
        std::filesystem::create_directories(std::filesystem::path(_temporary).parent_path(), ignored);
        _file = std::fopen(_temporary.c_str(), append ? "ab" : "wb");
    }

    bool rangeStartsAtOffset() const {
        curl_header* header = nullptr;
        // The -1 selects the last response, the one after any redirects. A value of "bytes
        // 1000-4999/5000" yields 1000, which must equal the size of the partial file.
        if (curl_easy_header(_easy, "Content-Range", 0, CURLH_HEADER, -1, &header) != CURLHE_OK) {
            return false;
        }
        long long start = -1;
        return std::sscanf(header->value, "bytes %lld-", &start) == 1 && start == _offset;
    }

    void reportProgress(curl_off_t total, curl_off_t now, bool force) {
        if (_file == nullptr || now <= 0) {
            return;
        }
        const auto clock = std::chrono::steady_clock::now();
        if (!force && (now == _reported || clock - _lastReport < kProgressInterval)) {
            return;
        }
        const int64_t delta = int64_t(now - _reported);
        _reported = now;
        _lastReport = clock;
        const int64_t received = _offset + int64_t(now);
        // The server's total covers this transfer alone. With 1000 bytes stored before, 500
        // written now and a total of 4000, the report is 1500 of 5000. An unknown total is passed
        // as -1.
        const int64_t expected = total > 0 ? _offset + int64_t(total) : -1;
        // Everything is captured by value, since the transfer may be gone by the time the main
        // thread runs this.
        _shared.post([task = _task, delta, received, expected](Downloader& owner) {
            if (owner.onTaskProgress) {
                owner.onTaskProgress(task, delta, received, expected);
            }
        });
    }

    bool closeFile() {
        if (_file == nullptr) {
            return true;
        }
        // A full disk may not show until buffered bytes are flushed, so both results count, and
        // the file is closed even if flushing failed.
        const bool flushed = std::fflush(_file) == 0;
        const bool closed = std::fclose(_file) == 0;
        _file = nullptr;
        return flushed && closed;
    }

    // Ends in exactly one report, success or error. The order of the tests matters: a refused
    // range and a failed write both reach here as a curl write error, so the flags are examined
    // before the result code.
    void finish(CURLcode result, const std::string& curlError) {
        if (result == CURLE_OK && _file == nullptr && !_errorPage && !_badRange) {
            openFor(_status); // an empty body is still a file
        }
        if (_badRange) {
            closeFile();
            FileUtils::getInstance()->removeFile(_temporary);
            return fail(Error::SERVER, "the server sent a range that does not continue " + _temporary);
        }
        if (_writeFailed || (result == CURLE_WRITE_ERROR && !_errorPage)) {
            closeFile();
            return fail(Error::FILE_WRITE, "could not write " + _temporary);
        }
        if (_errorPage || (result == CURLE_OK && (_status < 200 || _status >= 300))) {
            closeFile();
            if (_status == 416) {
                // The partial file does not fit what the server holds: the next attempt starts over.
                FileUtils::getInstance()->removeFile(_temporary);
            }
            return fail(Error::SERVER, "the server answered " + std::to_string(_status) +
                                           (_errorBody.empty() ? "" : ": " + _errorBody));
        }
        // The partial file is left in place, so a later attempt can resume after a broken
        // connection.
        if (result != CURLE_OK) {
            closeFile();
            return fail(Error::NETWORK, curlError);
        }
        // Must come before closing, as reportProgress needs the open file. If the total was never
        // known, the written count stands in, so the last report shows received equal to expected.
        reportProgress(_total > 0 ? _total : _written, _written, true);
        // The target name appears only after the bytes are flushed and the file is closed, so an
        // incomplete download is not found under it.
        if (!closeFile() || !FileUtils::getInstance()->renameFile(_temporary, _task.storagePath)) {
            return fail(Error::FILE_WRITE, "could not put " + _task.storagePath + " in place");
        }
        _shared.post([task = _task](Downloader& owner) {
            if (owner.onFileTaskSuccess) {
                owner.onFileTaskSuccess(task);
            }
        });
    }

    void fail(Error error, std::string text) {
        _shared.post([task = _task, error, text = std::move(text)](Downloader& owner) {
            if (owner.onTaskError) {
                owner.onTaskError(task, error, text);
            }
        });
    }

    Shared& _shared;
    DownloadTask _task;
    // Declared ahead of _offset, whose initial value is the size of this file.
    std::string _temporary;
    int64_t _offset = 0;
    CURL* _easy = nullptr;
    std::FILE* _file = nullptr;
    long _status = 0;
    bool _errorPage = false;
    bool _badRange = false;
    bool _writeFailed = false;
    std::string _errorBody;
    // Counts this transfer's bytes alone; _offset holds what was there before.
    curl_off_t _written = 0;
    curl_off_t _total = 0;
    curl_off_t _reported = 0;
    std::chrono::steady_clock::time_point _lastReport{};
};

Downloader::Downloader() : _shared(std::make_shared<Shared>()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _shared->owner = this;
    _shared->self = _shared;
    // Started last, because the thread uses the shared state straight away.
    _worker = std::thread([this] { run(); });
}

// Must run on the main thread, as it clears the alive flag. Waiting jobs are dropped, and the join
// lasts until a running transfer notices the stop flag.
Downloader::~Downloader() {
    _shared->alive = false;
    {
        std::lock_guard lock(_shared->mutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and going
        // to sleep.
        _shared->stopping = true;
    }
    _shared->wake.notify_all();
    _worker.join();
}

// "/data/a.zip" becomes "/data/temp_a.zip". Staying in the same folder lets the final rename work
// within one file system.
std::string Downloader::temporaryPathFor(const std::string& storagePath) {
    const size_t slash = storagePath.rfind('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    return storagePath.substr(0, nameStart) + "temp_" + storagePath.substr(nameStart);
}

// Refused requests are queued too, so the caller learns of them through onTaskError, in turn with
// the other jobs, and not during this call.
void Downloader::createDownloadFileTask(const std::string& url, const std::string& folder,
                                        const std::string& fileName, const std::string& identifier) {
    Job job;
    job.task.identifier = identifier;
    job.task.requestURL = url;
    std::string name;
    if (!isWebAddress(url)) {
        job.refusal = "not an http or https address: " + url;
    } else if (!FileUtils::isAbsolutePath(folder)) {
        job.refusal = "the folder is not an absolute path: " + folder;
    } else if (FileUtils::isAbsolutePath(fileName) || !FileUtils::normalizeRelative(fileName, name) ||
               name.empty() || fileName.back() == '/') {
        job.refusal = "the file name leads outside its folder: " + fileName;
    } else {
        // Uses the normalised name, not the text passed in, and joins with a single slash whether
        // or not the folder ends in one.
        job.task.storagePath = folder + (folder.back() == '/' ? "" : "/") + name;
        job.valid = true;
    }
    {
        std::lock_guard lock(_shared->mutex);
        _shared->jobs.push_back(std::move(job));
    }
    _shared->wake.notify_all();
}

void Downloader::run() {
    Shared& shared = *_shared;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(shared.mutex);
            // The condition also covers jobs queued before the wait began and wake-ups without
            // cause. Stopping takes priority over jobs still waiting.
            shared.wake.wait(lock, [&] { return shared.stopping || !shared.jobs.empty(); });
            if (shared.stopping) {
                return;
            }
            // The job is moved out so that the lock is free during the transfer and new jobs can
            // be queued meanwhile.
            job = std::move(shared.jobs.front());
            shared.jobs.pop_front();
        }
        if (!job.valid) {
            shared.post([task = job.task, text = job.refusal](Downloader& owner) {
                if (owner.onTaskError) {
                    owner.onTaskError(task, Error::BAD_TASK, text);
                }
            });
            continue;
        }
        // Blocks until this file is done, so transfers do not overlap. The job outlives the
        // temporary, which is destroyed at the end of the statement.
        Transfer(shared, job.task).run();
    }
}

} // namespace engine
