/*
 * Runs the downloader against a local HTTP server and a temporary folder, and checks both the
 * callbacks and the files left behind. A test sets up a route, starts a task, then runs frames
 * until the wanted reports arrive, because results are delivered from the frame loop on the main
 * thread. Bytes collect in a file with the prefix temp_ beside the target and take the target's
 * name on success. That partial file is also what a later task for the same target resumes from,
 * so several tests prepare or inspect it.
 */
#include "engine/net/Downloader.h"
#include "engine/net/NetTestSupport.h"
#include "engine/support/TempDir.h"

#include <filesystem>
#include <fstream>
#include <sstream>

using engine::Downloader;
using engine::DownloadTask;
using enginetest::LocalHttpServer;
using enginetest::runFramesUntil;

namespace {

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string,
// so a test that expects empty content must check existence as well.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

bool exists(const std::string& path) {
    return std::filesystem::exists(path);
}

// What one downloader reported, checked to arrive on the main thread.
struct Reports {
    // Must be created on the main thread, whose id it records for the later comparisons. The
    // callbacks capture this, so the object has to stay in place while the downloader may report.
    explicit Reports(Downloader& downloader) {
        const auto mainThread = std::this_thread::get_id();
        downloader.onTaskProgress = [this, mainThread](const DownloadTask&, int64_t delta, int64_t total,
                                                       int64_t expected) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            deltas += delta;
            // The total is kept across tasks, so a resumed task must go on from the bytes already
            // on disk and not count from 0 again.
            EXPECT_GE(total, lastTotal);
            lastTotal = total;
            lastExpected = expected;
        };
        downloader.onFileTaskSuccess = [this, mainThread](const DownloadTask& task) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            successes.push_back(task.identifier);
        };
        downloader.onTaskError = [this, mainThread](const DownloadTask& task, Downloader::Error error,
                                                    const std::string& text) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            EXPECT_FALSE(text.empty());
            errors.emplace_back(task.identifier, error);
        };
    }
    // Counts successes and errors together, so waiting on it also ends when a task fails, and a
    // task that reported twice would raise it twice.
    size_t ends() const { return successes.size() + errors.size(); }

    int64_t deltas = 0;
    int64_t lastTotal = 0;
    int64_t lastExpected = 0;
    std::vector<std::string> successes;
    std::vector<std::pair<std::string, Downloader::Error>> errors;
};

std::string pattern(size_t size) {
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        // The i / 251 term keeps the pattern from repeating every 256 bytes: byte 0 is 0 and byte
        // 256 is (1792 + 1) & 0xFF = 1. A block written at the wrong offset therefore changes the
        // comparison.
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    }
    return bytes;
}

// Serves content with ranges; the first answer without a range can be cut after half of it.
LocalHttpServer::Handler rangedFile(const std::string& content, bool cutFirst, bool honourRanges = true) {
    // Held by shared pointer because an atomic cannot be copied, while the handler can be; its
    // copies then share one flag and the cut happens once.
    auto cut = std::make_shared<std::atomic<bool>>(cutFirst);
    return [content, cut, honourRanges](const LocalHttpServer::Request& request, int socket,
                                        const std::atomic<bool>&) {
        auto range = request.headers.find("range");
        if (honourRanges && range != request.headers.end()) {
            // For "bytes=100000-" the prefix is skipped and stoul stops at the dash, giving
            // 100000. With 200000 bytes of content the answer is then labelled "bytes
            // 100000-199999/200000".
            const size_t start = std::stoul(range->second.substr(std::string("bytes=").size()));
            LocalHttpServer::answer(socket, 206, content.substr(start),
                                    {"Content-Range: bytes " + std::to_string(start) + "-" +
                                     std::to_string(content.size() - 1) + "/" +
                                     std::to_string(content.size())});
            return;
        }
        // exchange clears the flag as it reads it, so just one request gets the short answer. That
        // answer announces the full length but sends half, which the client can tell from a
        // finished transfer.
        if (cut->exchange(false)) {
            LocalHttpServer::sendAll(socket,
                                     "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(content.size()) +
                                         "\r\n\r\n" + content.substr(0, content.size() / 2));
            return;
        }
        LocalHttpServer::answer(socket, 200, content);
    };
}

class DownloaderTest : public enginetest::EngineTest {
protected:
    std::string target(const std::string& name) const { return folder.path() + name; }

    LocalHttpServer server;
    enginetest::TempDir folder;
};

} // namespace

TEST_F(DownloaderTest, FetchesAFileWithProgressAndOneSuccess) {
    const std::string content = pattern(300000);
    server.route("/big.bin", rangedFile(content, false));
    Downloader downloader;
    Reports reports(downloader);
    // The packs folder does not exist yet, so the downloader has to create it. The temp_ prefix
    // goes on the file name, not on the folder.
    downloader.createDownloadFileTask(server.url("/big.bin"), folder.path(), "packs/big.bin", "pack");
    EXPECT_EQ(reports.ends(), 0u) << "reported from inside the call";
    ASSERT_TRUE(runFramesUntil([&] { return reports.ends() > 0; }));
    EXPECT_EQ(reports.successes, std::vector<std::string>{"pack"});
    EXPECT_TRUE(reports.errors.empty());
    EXPECT_EQ(readFile(target("packs/big.bin")), content);
    EXPECT_FALSE(exists(target("packs/temp_big.bin")));
    EXPECT_EQ(reports.lastTotal, int64_t(content.size()));
    EXPECT_EQ(reports.lastExpected, int64_t(content.size()));
    // The deltas must add up to the whole file, with no byte counted twice or left out.
    EXPECT_EQ(reports.deltas, int64_t(content.size()));
}

TEST_F(DownloaderTest, FailuresAreReportedOnceAndLeaveNoTarget) {
    server.route("/file", rangedFile("payload", false));
    std::filesystem::create_directories(target("temp_blocked.bin")); // the partial file can't be opened
    std::filesystem::create_directories(target("occupied/inside"));  // the target can't be replaced
    struct Case {
        std::string url;
        std::string name;
        Downloader::Error error;
    };
    // Names that lead out of the folder are refused in each form: directly, through a subfolder,
    // and as an absolute path. An empty name and a file URL are bad tasks too. The name also
    // serves as the task identifier.
    const std::vector<Case> cases = {
        {server.url("/missing"), "missing.bin", Downloader::Error::SERVER},
        {"http://127.0.0.1:1/none", "refused.bin", Downloader::Error::NETWORK},
        {"file:///etc/hostname", "local.bin", Downloader::Error::BAD_TASK},
        {server.url("/file"), "../outside.bin", Downloader::Error::BAD_TASK},
        {server.url("/file"), "a/../../outside.bin", Downloader::Error::BAD_TASK},
        {server.url("/file"), "/tmp/outside.bin", Downloader::Error::BAD_TASK},
        {server.url("/file"), "", Downloader::Error::BAD_TASK},
        {server.url("/file"), "blocked.bin", Downloader::Error::FILE_WRITE},
        {server.url("/file"), "occupied", Downloader::Error::FILE_WRITE},
    };
    Downloader downloader;
    Reports reports(downloader);
    for (const Case& c : cases) {
        downloader.createDownloadFileTask(c.url, folder.path(), c.name, c.name);
    }
    ASSERT_TRUE(runFramesUntil([&] { return reports.ends() == cases.size(); }));
    // A few more frames give a second report of the same failure the chance to show up before the
    // counts are compared.
    frames(5);
    EXPECT_TRUE(reports.successes.empty());
    ASSERT_EQ(reports.errors.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        // Errors must arrive in the order the tasks were created, although some need the network
        // and others can be refused without it.
        EXPECT_EQ(reports.errors[i], std::make_pair(cases[i].name, cases[i].error));
    }
    EXPECT_FALSE(exists(target("missing.bin")));
    EXPECT_FALSE(exists(folder.path() + "../outside.bin"));
    EXPECT_TRUE(std::filesystem::is_directory(target("occupied/inside")));
}

TEST_F(DownloaderTest, ResumesACutDownloadWithARange) {
    const std::string content = pattern(200000);
    server.route("/big.bin", rangedFile(content, true));
    Downloader downloader;
    Reports reports(downloader);
    downloader.createDownloadFileTask(server.url("/big.bin"), folder.path(), "big.bin", "first");
    ASSERT_TRUE(runFramesUntil([&] { return reports.ends() == 1; }));
    ASSERT_EQ(reports.errors.size(), 1u);
    EXPECT_EQ(reports.errors[0].second, Downloader::Error::NETWORK);
    EXPECT_FALSE(exists(target("big.bin")));
    // The partial file survives the failure with exactly the bytes received, 100000 of 200000; the
    // second task asks for the rest from that offset.
    EXPECT_EQ(readFile(target("temp_big.bin")), content.substr(0, content.size() / 2));

    downloader.createDownloadFileTask(server.url("/big.bin"), folder.path(), "big.bin", "again");
    ASSERT_TRUE(runFramesUntil([&] { return reports.ends() == 2; }));
    EXPECT_EQ(reports.successes, std::vector<std::string>{"again"});
    EXPECT_EQ(server.requests().back().headers["range"], "bytes=" + std::to_string(content.size() / 2) + "-");
    EXPECT_EQ(readFile(target("big.bin")), content);
    EXPECT_EQ(reports.lastTotal, int64_t(content.size()));
}

TEST_F(DownloaderTest, StartsOverWhereTheServerIgnoresTheRange) {
    const std::string content = pattern(5000);
    server.route("/plain.bin", rangedFile(content, false, false));
    // The server answers 200 with the whole file whatever is asked, so these leftover bytes must
    // be replaced; appending to them would spoil the content.
    folder.write("temp_plain.bin", "stale bytes from another version");
    Downloader downloader;
    Reports reports(downloader);
    downloader.createDownloadFileTask(server.url("/plain.bin"), folder.path(), "plain.bin", "plain");
    ASSERT_TRUE(runFramesUntil([&] { return reports.ends() == 1; }));
    EXPECT_EQ(reports.successes.size(), 1u);
    EXPECT_EQ(readFile(target("plain.bin")), content);
}

TEST_F(DownloaderTest, DestroyingTheDownloaderStopsItsTransferSilently) {
    std::atomic<bool> peerClosed{false};
    server.route("/stall", enginetest::stallingHandler(peerClosed));
    bool reported = false;
    {
        Downloader downloader;
        downloader.onFileTaskSuccess = [&](const DownloadTask&) { reported = true; };
        downloader.onTaskError = [&](const DownloadTask&, Downloader::Error, const std::string&) {
            reported = true;
        };
        downloader.onTaskProgress = [&](const DownloadTask&, int64_t, int64_t, int64_t) { reported = true; };
        downloader.createDownloadFileTask(server.url("/stall"), folder.path(), "stall.bin", "stall");
        // Waits for the partial file, so the downloader is destroyed in the middle of a transfer
        // and not before it began.
        ASSERT_TRUE(runFramesUntil([&] { return exists(target("temp_stall.bin")); }));
        // Progress before this point is legitimate, so the flag is cleared and just what comes
        // from here on counts.
        reported = false;
    }
    // The server seeing its peer close shows that the transfer itself was stopped, not merely its
    // callbacks.
    EXPECT_TRUE(runFramesUntil([&] { return peerClosed.load(); }));
    frames(5);
    EXPECT_FALSE(reported);
    EXPECT_FALSE(exists(target("stall.bin")));
    EXPECT_EQ(readFile(target("temp_stall.bin")), "first part");
}

TEST_F(DownloaderTest, ARangeThatDoesNotContinueThePartialFileIsRefused) {
    server.route("/shifted.bin", [](const LocalHttpServer::Request&, int socket, const std::atomic<bool>&) {
        LocalHttpServer::answer(socket, 206, "0123456789", {"Content-Range: bytes 0-9/20"});
    });
    // With five bytes on disk the answer should start at offset 5, but the route sends bytes 0-9.
    // Joining them would corrupt the file, so the task fails and the partial file is removed.
    folder.write("temp_shifted.bin", "abcde");
    Downloader downloader;
    Reports reports(downloader);
    downloader.createDownloadFileTask(server.url("/shifted.bin"), folder.path(), "shifted.bin", "shifted");
    ASSERT_TRUE(runFramesUntil([&] { return reports.ends() == 1; }));
    ASSERT_EQ(reports.errors.size(), 1u);
    EXPECT_EQ(reports.errors[0].second, Downloader::Error::SERVER);
    EXPECT_FALSE(exists(target("shifted.bin")));
    EXPECT_FALSE(exists(target("temp_shifted.bin"))) << "the next attempt starts over";
}

TEST_F(DownloaderTest, AnEmptyFileIsStillWritten) {
    server.route("/empty", rangedFile("", false));
    // With no body there is never a chunk to write, yet the old content must still be replaced by
    // an empty file.
    folder.write("empty.bin", "old content");
    Downloader downloader;
    Reports reports(downloader);
    downloader.createDownloadFileTask(server.url("/empty"), folder.path(), "empty.bin", "empty");
    ASSERT_TRUE(runFramesUntil([&] { return reports.ends() == 1; }));
    EXPECT_EQ(reports.successes.size(), 1u);
    EXPECT_TRUE(exists(target("empty.bin")));
    EXPECT_EQ(readFile(target("empty.bin")), "");
}
