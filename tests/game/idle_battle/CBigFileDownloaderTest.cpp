/*
 * Downloads files from a local HTTP server through CBigFileDownloader and checks the file, the
 * reports and the requests made. A test sets a task, starts it and runs director frames until the
 * Listener has its result, since progress and the end are reported while frames run. Bytes gather
 * in a file with the prefix "temp_" until the transfer is whole, which lets a cut or paused
 * download go on from where it was. Calls made in the wrong order are counted as stops through the
 * GameStop hook.
 */
#include "idle_battle/services/CBigFileDownloader.h"

#include "app/GameStop.h"
#include "engine/scene/Director.h"
#include "engine/support/LocalHttpServer.h"
#include "engine/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using enginetest::LocalHttpServer;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so comparing it with real content fails.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// Byte 0 is 0, byte 1 is 13 and byte 97 is 1262 & 0xFF = 238. Without the i / 97 part the bytes
// would repeat every 256, and a resume at an offset wrong by such a step could go unnoticed.
std::string pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = char((i * 13 + i / 97) & 0xFF);
    }
    return bytes;
}

// Returns false after ten seconds, so a download that never ends fails the caller's ASSERT instead
// of hanging the run. The short sleep leaves time for the transfer between frames.
bool runFramesUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Serves content with ranges. Without a range it sends half and then, when asked to, holds the
// connection until the client hangs up, or closes it (a cut).
LocalHttpServer::Handler halfThen(const std::string& content, bool hold) {
    // Content and hold are captured by value, because the handler runs long after halfThen() has
    // returned.
    return [content, hold](const LocalHttpServer::Request& request, int socket,
                           const std::atomic<bool>& stopping) {
        auto range = request.headers.find("range");
        if (range != request.headers.end()) {
            // For "bytes=100000-" the first six characters are cut off and stoul stops at the
            // dash, giving 100000. With 200000 bytes of content the answer then names the range
            // 100000-199999/200000.
            const size_t start = std::stoul(range->second.substr(std::string("bytes=").size()));
            LocalHttpServer::answer(socket, 206, content.substr(start),
                                    {"Content-Range: bytes " + std::to_string(start) + "-" +
                                     std::to_string(content.size() - 1) + "/" +
                                     std::to_string(content.size())});
            return;
        }
        // The header announces the full length but only half the bytes follow, so a closed
        // connection counts as a broken transfer and not as a short file.
        LocalHttpServer::sendAll(socket,
                                 "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(content.size()) +
                                     "\r\n\r\n" + content.substr(0, content.size() / 2));
        char byte;
        while (hold && !stopping) {
            // Waits at most 20 milliseconds at a time so that a stopping server is noticed soon. A
            // recv result of 0 or less means that the client has gone; a byte that does arrive is
            // ignored.
            pollfd waiting{socket, POLLIN, 0};
            if (::poll(&waiting, 1, 20) > 0 && ::recv(socket, &byte, 1, 0) <= 0) {
                return;
            }
        }
    };
}

class Fetcher : public CBigFileDownloader {
public:
    // Counts the calls of downloadIsCompleted(), which a failed download must not make.
    int written = 0;

protected:
    void downloadIsCompleted() override { ++written; }
};

class Listener : public CBigFileDownloaderDelegate {
public:
    void downloadProgressIsChanged(DownloaderTaskInfo* task, DownloaderProgress* progress) override {
        EXPECT_EQ(task->identifier, "pack");
        received = progress->receivedBytes;
        ++progressCalls;
    }
    void downloadIsFinished(bool success, DownloaderTaskInfo* task) override {
        EXPECT_EQ(task->identifier, "pack");
        // Noted before onFinished runs, because that may destroy the downloader; nothing of the
        // downloader is used after it.
        results.push_back(success);
        if (onFinished) {
            onFinished();
        }
    }

    int64_t received = 0;
    int progressCalls = 0;
    std::vector<bool> results;
    std::function<void()> onFinished;
};

class CBigFileDownloaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        fetcher.setDelegate(&listener);
    }
    void TearDown() override { GameStop::SetHook(nullptr); }

    // A task for the server's path into folder "big" under the temporary folder.
    void setTask(const std::string& path, const std::string& fileName, const std::string& folderSuffix = "") {
        // The task is filled in completely before it is handed over, as setTaskInfo() already
        // makes the storage folder from it.
        auto* task = new DownloaderTaskInfo();
        task->identifier = "pack";
        task->url = server.url(path);
        task->fileName = fileName;
        task->storageFolder = folder() + folderSuffix;
        fetcher.setTaskInfo(task);
    }
    std::string folder() const { return dir.path() + "big"; }

    LocalHttpServer server;
    enginetest::TempDir dir;
    Listener listener;
    // Declared after the server, folder and listener, so it is destroyed first and cannot report
    // to a listener that is gone.
    Fetcher fetcher;
    std::vector<std::string> stops;
};

} // namespace

TEST_F(CBigFileDownloaderTest, FetchesTheFileIntoItsFolder) {
    const std::string content = pattern(50000);
    server.route("/pack.bin", [content](const auto&, int socket, const auto&) {
        LocalHttpServer::answer(socket, 200, content);
    });
    // The suffix adds a slash to the end of the folder, and the file must still land at the same
    // path as without it.
    setTask("/pack.bin", "pack.bin", "/");
    EXPECT_TRUE(fs::is_directory(folder())) << "the task's folder is made when it is set";
    // The finished download has to replace this copy, not add to it or stop because of it.
    std::ofstream(folder() + "/pack.bin") << "an older copy";
    fetcher.startDownload();
    EXPECT_TRUE(fetcher.isDownloaderBegunOnce());
    ASSERT_TRUE(runFramesUntil([&] { return !listener.results.empty(); }));
    EXPECT_EQ(listener.results, std::vector<bool>{true});
    EXPECT_EQ(fetcher.written, 1);
    EXPECT_EQ(readFile(folder() + "/pack.bin"), content);
    EXPECT_GT(listener.progressCalls, 0);
    EXPECT_TRUE(fetcher.isCompleted());
    long long received = 0;
    long long expected = 0;
    fetcher.getDownloadState(received, expected);
    EXPECT_EQ(received, 50000);
    EXPECT_EQ(expected, 50000);

    // A finished download is not started again.
    fetcher.startDownload();
    // Gives a second transfer the time to show itself; the server must still have seen one
    // request.
    for (int frame = 0; frame < 10; ++frame) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_TRUE(stops.empty());
}

TEST_F(CBigFileDownloaderTest, LongPathsAreKeptWhole) {
    const std::string path = "/pack.bin?" + std::string(300, 'q');
    server.route(path,
                 [](const auto&, int socket, const auto&) { LocalHttpServer::answer(socket, 200, "deep"); });
    // The request path has 310 characters and this suffix 283, so a buffer of 256 would cut
    // either. Each single folder name stays within what file systems commonly allow.
    const std::string deep =
        "/" + std::string(120, 'a') + "/" + std::string(120, 'b') + "/" + std::string(40, 'c');
    setTask(path, "pack.bin", deep);
    fetcher.startDownload();
    ASSERT_TRUE(runFramesUntil([&] { return !listener.results.empty(); }));
    EXPECT_EQ(listener.results, std::vector<bool>{true});
    EXPECT_EQ(readFile(folder() + deep + "/pack.bin"), "deep");
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].path, path);
}

TEST_F(CBigFileDownloaderTest, AFailureIsReportedAndIsNotCompletion) {
    // No route is set for this path, so the server has no file to give.
    setTask("/missing.bin", "pack.bin");
    fetcher.startDownload();
    ASSERT_TRUE(runFramesUntil([&] { return !listener.results.empty(); }));
    EXPECT_EQ(listener.results, std::vector<bool>{false});
    EXPECT_EQ(fetcher.written, 0);
    EXPECT_FALSE(fetcher.isCompleted());
    EXPECT_FALSE(fs::exists(folder() + "/pack.bin"));
}

TEST_F(CBigFileDownloaderTest, ACutDownloadResumesFromTheBytesKept) {
    const std::string content = pattern(200000);
    server.route("/pack.bin", halfThen(content, false));
    setTask("/pack.bin", "pack.bin");
    fetcher.startDownload();
    ASSERT_TRUE(runFramesUntil([&] { return !listener.results.empty(); }));
    EXPECT_EQ(listener.results, std::vector<bool>{false});
    EXPECT_FALSE(fetcher.isCompleted());

    // Resuming is allowed only after a pause, even when the download has already failed.
    fetcher.pauseDownload();
    fetcher.resumeDownload();
    ASSERT_TRUE(runFramesUntil([&] { return listener.results.size() == 2; }));
    EXPECT_EQ(listener.results[1], true);
    EXPECT_EQ(readFile(folder() + "/pack.bin"), content);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].path, "/pack.bin");
    // Half of 200000 had arrived, so the second request asks for "bytes=100000-" and the result
    // must equal the whole content.
    EXPECT_EQ(server.requests()[1].headers["range"], "bytes=" + std::to_string(content.size() / 2) + "-");
    EXPECT_TRUE(fetcher.isCompleted());
}

TEST_F(CBigFileDownloaderTest, PauseHoldsTheTransferAndResumeFinishesIt) {
    const std::string content = pattern(200000);
    server.route("/pack.bin", halfThen(content, true));
    setTask("/pack.bin", "pack.bin");
    fetcher.startDownload();
    // The server sends half and then stays silent, so waiting for that half means that the pause
    // always meets an unfinished transfer.
    ASSERT_TRUE(runFramesUntil([&] { return listener.received >= int64_t(content.size() / 2); }));
    fetcher.pauseDownload();
    EXPECT_FALSE(fetcher.isDownloaderBegunOnce());
    for (int frame = 0; frame < 10; ++frame) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    EXPECT_TRUE(listener.results.empty()) << "a paused download reports nothing";
    EXPECT_TRUE(fs::exists(folder() + "/temp_pack.bin"));

    fetcher.resumeDownload();
    ASSERT_TRUE(runFramesUntil([&] { return !listener.results.empty(); }));
    EXPECT_EQ(listener.results, std::vector<bool>{true});
    EXPECT_EQ(readFile(folder() + "/pack.bin"), content);

    // The download is finished and was not paused again, so this call is a stop.
    fetcher.resumeDownload();
    EXPECT_EQ(stops.size(), 1u) << "a resume needs a pause";
}

TEST_F(CBigFileDownloaderTest, StopRemovesTheFileAndItsPartialBytes) {
    setTask("/pack.bin", "pack.bin");
    // Nothing is downloaded here: both files are made by hand, in the folder that setting the task
    // created.
    std::ofstream(folder() + "/pack.bin") << "whole";
    std::ofstream(folder() + "/temp_pack.bin") << "part";
    fetcher.stopDownload();
    EXPECT_FALSE(fs::exists(folder() + "/pack.bin"));
    EXPECT_FALSE(fs::exists(folder() + "/temp_pack.bin"));
}

TEST_F(CBigFileDownloaderTest, ANameOutsideTheFolderIsNeverTouched) {
    // This file lies directly in the temporary folder, one level above "big", which is where
    // "../escape.bin" would lead.
    const std::string outside = dir.write("escape.bin", "keep me");
    server.route("/escape.bin", [](const auto&, int socket, const auto&) {
        LocalHttpServer::answer(socket, 200, "overwritten");
    });
    setTask("/escape.bin", "../escape.bin");
    fetcher.startDownload();
    ASSERT_TRUE(runFramesUntil([&] { return !listener.results.empty(); }));
    EXPECT_EQ(listener.results, std::vector<bool>{false});
    // Stopping normally deletes the task's file, so it has to refuse this name as well. The empty
    // request list shows that the download was turned down before the server was asked.
    fetcher.stopDownload();
    EXPECT_EQ(readFile(outside), "keep me");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(CBigFileDownloaderTest, WorksWithoutADelegateAndMayBeDroppedByIt) {
    server.route("/pack.bin",
                 [](const auto&, int socket, const auto&) { LocalHttpServer::answer(socket, 200, "small"); });
    // Without a delegate the downloader still calls its own downloadIsCompleted(), which is what
    // the wait relies on.
    fetcher.setDelegate(nullptr);
    setTask("/pack.bin", "pack.bin");
    fetcher.startDownload();
    ASSERT_TRUE(runFramesUntil([&] { return fetcher.written == 1; }));
    EXPECT_TRUE(fetcher.isCompleted());

    // An owner that drops its downloader when told of the end.
    auto owned = std::make_unique<Fetcher>();
    owned->setDelegate(&listener);
    auto* task = new DownloaderTaskInfo();
    task->identifier = "pack";
    task->url = server.url("/pack.bin");
    task->fileName = "again.bin";
    task->storageFolder = folder();
    owned->setTaskInfo(task);
    // Destroys the downloader from inside its own report, so it must not touch its members once
    // downloadIsFinished() returns.
    listener.onFinished = [&owned] { owned.reset(); };
    owned->startDownload();
    ASSERT_TRUE(runFramesUntil([&] { return owned == nullptr; }));
    // Further frames would bring out a callback still scheduled for the destroyed downloader.
    for (int frame = 0; frame < 5; ++frame) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    EXPECT_EQ(readFile(folder() + "/again.bin"), "small");
    EXPECT_TRUE(stops.empty());
}

TEST_F(CBigFileDownloaderTest, ANewTaskWhileRunningStopsTheGame) {
    setTask("/pack.bin", "pack.bin");
    fetcher.startDownload();
    setTask("/other.bin", "other.bin");
    EXPECT_EQ(stops.size(), 1u);
    // A reset ends the running download, after which a new task is accepted and the count stays at
    // one.
    fetcher.reset();
    setTask("/other.bin", "other.bin");
    EXPECT_EQ(stops.size(), 1u);
}
