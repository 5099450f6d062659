/*
 * Checks the queue that downloads a named task's files into the writable folder and tells a
 * delegate about each file and about the whole task. Most tests swap the network for a transport
 * that keeps requests open until the test answers them, so the order of answers, pauses and resets
 * is fully under control. The last two run against a local HTTP server and must turn the main loop
 * to get their answers. Misuse is observed through the game-stop hook, which collects reasons in a
 * list, and files land in a temporary data folder made for each test.
 */
#include "idle_battle/services/CFileServerBridge.h"

#include "app/GameStop.h"
#include "engine/files/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/support/LocalHttpServer.h"
#include "idle_battle/services/FileServerTransport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Holds every request until the test answers it, as the real client answers on a later frame.
class HeldTransport : public FileServerTransport {
public:
    struct Request {
        std::string address;
        std::string tag;
        ResponseCallback answer;
    };

    void get(const std::string& address, const std::string& tag, ResponseCallback onResponse) override {
        requests.push_back({address, tag, std::move(onResponse)});
    }

    // Answers the oldest open request.
    void answerNext(int status, const std::string& body) {
        ASSERT_LT(answered, requests.size());
        Request& request = requests[answered++];
        request.answer(status, body);
    }
    // Answered requests stay in the list so that tests can still check their addresses; open ones
    // are those from index answered onward.
    size_t open() const { return requests.size() - answered; }

    std::vector<Request> requests;
    size_t answered = 0;
};

class Listener : public CFileServerBridgeDelegate {
public:
    void fileDownloadIsCompleted(const std::string& taskName, DownloadFileObject* file) override {
        EXPECT_EQ(taskName, "pelvane");
        files.push_back(file->fileName);
    }
    void downloadTaskIsCompleted(const std::string& taskName, FileServerTaskInfo* info) override {
        EXPECT_EQ(taskName, "pelvane");
        // Kept as a bare pointer to compare with the one the test passed in.
        lastInfo = info;
        ++tasks;
    }

    std::vector<std::string> files;
    int tasks = 0;
    FileServerTaskInfo* lastInfo = nullptr;
};

// A user that reads the progress on each file and starts over, or drops the bridge, when told.
class CallingBackListener : public CFileServerBridgeDelegate {
public:
    void fileDownloadIsCompleted(const std::string&, DownloadFileObject*) override {
        int done = 0;
        int total = 0;
        // Asked from inside the notice, to show that the file it announces is already counted.
        bridge->getDownloadState(done, total);
        progress.push_back(done);
        // Runs last because the hook may destroy the bridge, after which the bridge pointer must
        // not be used.
        if (onFile) {
            onFile();
        }
    }
    void downloadTaskIsCompleted(const std::string&, FileServerTaskInfo*) override {
        // Read before the reset, which clears the completed state.
        completedSeen.push_back(bridge->isCompleted());
        bridge->reset();
    }

    CFileServerBridge* bridge = nullptr;
    std::function<void()> onFile;
    std::vector<int> progress;
    std::vector<bool> completedSeen;
};

class CFileServerBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* kept = std::getenv("XDG_DATA_HOME");
        keptDataHome = kept ? kept : "";
        // An unset variable and an empty one differ, so TearDown needs this flag to restore the
        // right one.
        hadDataHome = kept != nullptr;
        // Process id and test name make the folder unique, so tests running side by side do not
        // delete each other's files.
        root = fs::temp_directory_path() / ("bridge-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root);
        fs::create_directories(root / "data");
        ::setenv("XDG_DATA_HOME", (root / "data").c_str(), 1);
        // Asked for after the variable is changed, so that the path lies in the temporary folder.
        writable = engine::FileUtils::getInstance()->getWritablePath();
        // Stops are collected instead of ending the run, so a test can count them or demand that
        // there were none.
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        // The argument limits how many requests may be open at once.
        bridge = std::make_unique<CFileServerBridge>(10);
        bridge->init();
        bridge->setTaskName("pelvane");
        bridge->setServerDomain("https://files.example");
        bridge->setTransport(&transport);
        bridge->setDelegate(&listener);
    }
    void TearDown() override {
        // The bridge goes first, while the transport and listener it points to still exist. The
        // hook is cleared next because it captures this fixture.
        bridge.reset();
        GameStop::SetHook(nullptr);
        hadDataHome ? ::setenv("XDG_DATA_HOME", keptDataHome.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
        fs::remove_all(root);
    }

    // A missing file reads as an empty string, so a test for absence has to use fs::exists
    // instead.
    std::string read(const std::string& relative) const {
        std::ifstream in(writable + relative, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path root;
    std::string writable;
    std::string keptDataHome;
    bool hadDataHome = false;
    std::vector<std::string> stops;
    HeldTransport transport;
    Listener listener;
    std::unique_ptr<CFileServerBridge> bridge;
};

} // namespace

TEST_F(CFileServerBridgeTest, KeepsItsFirstTaskNameAndStopsOnAnySecondOne) {
    EXPECT_TRUE(bridge->init());
    bridge->setTaskName("other");
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_NE(stops[0].find("other"), std::string::npos);
    // Even the name it already has counts as a second one: the call stops the game again and the
    // name stays.
    bridge->setTaskName("pelvane");
    EXPECT_EQ(stops.size(), 2u);
    EXPECT_EQ(bridge->getTaskName(), "pelvane");
}

TEST_F(CFileServerBridgeTest, TaskOfSkippedFilesCompletesAtStartOnce) {
    for (const char* name : {"a.png", "b.png"}) {
        auto* file = new DownloadFileObject();
        file->fileName = name;
        file->localFolders.insert("img");
        file->isSkipped = true;
        bridge->addFileToDownload(file);
    }
    auto* info = new FileServerTaskInfo();
    bridge->setTaskInfo(info);
    // With every file skipped there is nothing to wait for, so the task notice comes from within
    // this call and hands back the same info pointer.
    bridge->startDownload();
    EXPECT_EQ(transport.requests.size(), 0u);
    EXPECT_EQ(listener.tasks, 1);
    EXPECT_EQ(listener.lastInfo, info);
    EXPECT_TRUE(bridge->isCompleted());
}

TEST_F(CFileServerBridgeTest, SendsTenAtATimeAndEachAnswerStartsTheNext) {
    for (int i = 0; i < 25; ++i) {
        bridge->addFileToDownload("f" + std::to_string(i) + ".bin", "pack", "dl");
    }
    bridge->startDownload();
    EXPECT_EQ(transport.open(), 10u);
    // The first 15 answers each release one of the 15 files still queued; the last ten only drain
    // what is open.
    for (int i = 0; i < 25; ++i) {
        // Checked before each answer, the 25th included, so the task cannot be reported early.
        EXPECT_EQ(listener.tasks, 0) << i;
        transport.answerNext(200, "body" + std::to_string(i));
        EXPECT_LE(transport.open(), 10u);
    }
    EXPECT_EQ(transport.requests.size(), 25u);
    EXPECT_EQ(listener.files.size(), 25u);
    EXPECT_EQ(listener.tasks, 1);
    EXPECT_EQ(read("dl/f24.bin"), "body24");
    int done = 0;
    int total = 0;
    bridge->getDownloadState(done, total);
    EXPECT_EQ(done, 25);
    EXPECT_EQ(total, 25);
}

TEST_F(CFileServerBridgeTest, BuildsAddressesWithoutCuttingThem) {
    const std::string longName(300, 'n');
    // The cases cover a domain that already ends in a slash, an empty server path, which must not
    // leave a double slash, and a 300-character name that must arrive whole.
    struct Case {
        const char* domain;
        std::string serverPath;
        std::string fileName;
        std::string address;
    } cases[] = {
        {"https://files.example/", "pack", "a.png", "https://files.example/pack/a.png"},
        {"https://files.example", "", "a.png", "https://files.example/a.png"},
        {"https://files.example", "deep", longName, "https://files.example/deep/" + longName},
    };
    for (const Case& c : cases) {
        CFileServerBridge one(10);
        one.setTaskName("pelvane");
        one.setServerDomain(c.domain);
        one.setTransport(&transport);
        one.addFileToDownload(c.fileName, c.serverPath, "dl");
        one.startDownload();
        ASSERT_FALSE(transport.requests.empty());
        EXPECT_EQ(transport.requests.back().address, c.address);
        // The tag is task name, server path and file name with no separators, such as
        // "pelvanepacka.png".
        EXPECT_EQ(transport.requests.back().tag, "pelvane" + c.serverPath + c.fileName);
        // Written off without an answer, as the bridge that sent it ends with this turn of the
        // loop.
        transport.answered = transport.requests.size();
    }
}

TEST_F(CFileServerBridgeTest, FailedFilesReturnToTheQueueUntilPaused) {
    bridge->addFileToDownload("x.bin", "", "dl");
    bridge->startDownload();
    transport.answerNext(500, "");
    transport.answerNext(404, "");
    // The first request and one repeat after each failure: 1 + 2 = 3, sent without any delay
    // between them.
    EXPECT_EQ(transport.requests.size(), 3u);
    EXPECT_EQ(transport.requests[2].address, "https://files.example/x.bin");
    bridge->pauseDownload();
    // A failure while paused still puts the file back in the queue, but nothing is sent until the
    // resume.
    transport.answerNext(500, "");
    EXPECT_EQ(transport.open(), 0u);
    EXPECT_TRUE(listener.files.empty());
    bridge->resumeDownload();
    transport.answerNext(200, "ok");
    EXPECT_EQ(listener.tasks, 1);
    EXPECT_TRUE(stops.empty());
}

TEST_F(CFileServerBridgeTest, AFileThatCannotBeWrittenIsNotDone) {
    // A plain file where the folder should be: nothing can be written below it.
    std::ofstream(writable + "blocked") << "in the way";
    bridge->addFileToDownload("x.bin", "", "blocked");
    bridge->startDownload();
    // A 200 answer alone does not finish a file; the write has to succeed as well, otherwise it
    // counts as a failed fetch.
    transport.answerNext(200, "data");
    EXPECT_TRUE(listener.files.empty());
    EXPECT_EQ(listener.tasks, 0);
    EXPECT_FALSE(bridge->isCompleted());
    EXPECT_EQ(transport.open(), 1u) << "the file is asked for again";
}

TEST_F(CFileServerBridgeTest, ResumedTaskCompletesOnlyWhenItsLastAnswerArrives) {
    bridge->addFileToDownload("x.bin", "", "dl");
    auto* skipped = new DownloadFileObject();
    skipped->fileName = "y.bin";
    // Counts as finished from the start, which leaves x.bin as the only file the task waits for.
    skipped->isSkipped = true;
    bridge->addFileToDownload(skipped);
    bridge->startDownload();
    bridge->pauseDownload();
    // At this point x.bin is in flight, not queued. The resume must neither take the lack of
    // queued files for completion nor treat it as misuse.
    bridge->resumeDownload();
    EXPECT_TRUE(stops.empty());
    EXPECT_EQ(listener.tasks, 0);
    EXPECT_FALSE(bridge->isCompleted());
    transport.answerNext(200, "data");
    EXPECT_EQ(listener.tasks, 1);
    EXPECT_TRUE(bridge->isCompleted());
}

TEST_F(CFileServerBridgeTest, AnswersAfterResetOrDestructionAreDropped) {
    bridge->addFileToDownload("x.bin", "", "dl");
    bridge->startDownload();
    bridge->reset();
    // The transport still holds the callback from before the reset. Its answer must not write a
    // file or reach the delegate.
    transport.answerNext(200, "stale");
    EXPECT_TRUE(stops.empty());
    EXPECT_TRUE(listener.files.empty());
    EXPECT_FALSE(fs::exists(writable + "dl/x.bin"));

    bridge->setServerDomain("https://files.example");
    bridge->addFileToDownload("x.bin", "", "dl");
    bridge->startDownload();
    // This destroys the bridge, whereas bridge->reset() above only empties it. The held callback
    // now outlives its bridge.
    bridge.reset();
    transport.answerNext(200, "late");
    EXPECT_TRUE(stops.empty());
    EXPECT_FALSE(fs::exists(writable + "dl/x.bin"));
}

TEST_F(CFileServerBridgeTest, WorksWithoutADelegate) {
    bridge->setDelegate(nullptr);
    bridge->addFileToDownload("x.bin", "", "dl");
    bridge->startDownload();
    transport.answerNext(200, "data");
    // Completion is tracked by the bridge itself, so it does not depend on anyone being told.
    EXPECT_TRUE(bridge->isCompleted());
    EXPECT_EQ(read("dl/x.bin"), "data");
}

TEST_F(CFileServerBridgeTest, DelegateMayCallBackIntoTheBridge) {
    CallingBackListener user;
    user.bridge = bridge.get();
    bridge->setDelegate(&user);
    bridge->addFileToDownload("a.bin", "", "dl");
    bridge->addFileToDownload("b.bin", "", "dl");
    bridge->startDownload();
    transport.answerNext(200, "a");
    transport.answerNext(200, "b");
    // Each file is counted before its notice, and the last file's notice comes before the task's;
    // after the delegate's reset the second count could not be 2.
    EXPECT_EQ(user.progress, (std::vector<int>{1, 2}));
    ASSERT_EQ(user.completedSeen, std::vector<bool>{true});
    EXPECT_FALSE(bridge->isDownloaderBegunOnce()) << "the delegate's reset took effect";

    // A task that is complete at its start tells the delegate from within startDownload.
    auto* skipped = new DownloadFileObject();
    skipped->fileName = "c.bin";
    skipped->isSkipped = true;
    bridge->addFileToDownload(skipped);
    // The delegate's reset runs while this call is still on the stack, so startDownload has to
    // cope with an emptied bridge when the notice returns.
    bridge->startDownload();
    EXPECT_EQ(user.completedSeen, (std::vector<bool>{true, true}));

    // The owner may drop the bridge on a file notice; the task notice then never comes.
    bridge->addFileToDownload("d.bin", "", "dl");
    bridge->startDownload();
    // Destroys the bridge from inside its own file notice, so the bridge may not touch its members
    // once the delegate returns.
    user.onFile = [this] { bridge.reset(); };
    transport.answerNext(200, "d");
    EXPECT_EQ(bridge, nullptr);
    EXPECT_EQ(user.completedSeen.size(), 2u);
    EXPECT_TRUE(stops.empty());
}

TEST_F(CFileServerBridgeTest, NamesThatLeaveTheirFolderAreNeverFetched) {
    bridge->addFileToDownload("../../escape.txt", "", "dl");
    bridge->addFileToDownload("x.txt", "", "../outside");
    // The file's own folder is the limit: "sub/.." is back at dl, and the second ".." leaves it,
    // even though the result would still be in the writable folder.
    bridge->addFileToDownload("sub/../../up.txt", "", "dl");
    // A lone "." goes nowhere and is accepted; it is dropped from the path, giving
    // dl/more/sub/in.txt.
    bridge->addFileToDownload("sub/in.txt", "", "dl/./more");
    bridge->startDownload();
    ASSERT_EQ(transport.requests.size(), 1u);
    EXPECT_EQ(transport.requests[0].address, "https://files.example/sub/in.txt");
    transport.answerNext(200, "inside");
    EXPECT_EQ(read("dl/more/sub/in.txt"), "inside");
    EXPECT_FALSE(fs::exists(root / "escape.txt"));
    EXPECT_FALSE(fs::exists(root / "data" / "outside"));
    EXPECT_EQ(listener.files, std::vector<std::string>{"sub/in.txt"}) << "refused files are never done";
    // They leave the task, so that it completes with the files that could be fetched.
    EXPECT_EQ(listener.tasks, 1);
    EXPECT_TRUE(bridge->isCompleted());
    int done = 0;
    int total = 0;
    bridge->getDownloadState(done, total);
    // Refused files leave the total too, so progress reads 1 of 1 and not 1 of 4.
    EXPECT_EQ(done, 1);
    EXPECT_EQ(total, 1);
}

TEST_F(CFileServerBridgeTest, MisuseStopsTheGame) {
    // Five calls are out of place: a resume before any start, a start with no files, a second
    // start, and adding a file or asking for the list once started. The one proper start sends the
    // one request.
    bridge->resumeDownload();
    bridge->startDownload();
    bridge->addFileToDownload("x.bin", "", "dl");
    bridge->startDownload();
    bridge->startDownload();
    bridge->addFileToDownload("y.bin", "", "dl");
    EXPECT_EQ(bridge->getFileVectorPtr(), nullptr);
    EXPECT_EQ(stops.size(), 5u);
    EXPECT_EQ(transport.requests.size(), 1u);
}

TEST_F(CFileServerBridgeTest, FetchesOverHttpAndRetriesAFailedAnswer) {
    enginetest::LocalHttpServer server;
    // Atomic because the handler may count on a server thread while the test reads here.
    std::atomic<int> betaCalls{0};
    server.route("/pack/alpha.bin", [](const auto&, int socket, const auto&) {
        // The explicit length of 11 keeps the zero byte and what follows it; without it the string
        // would end after "alpha".
        enginetest::LocalHttpServer::answer(socket, 200, std::string("alpha\0bytes", 11));
    });
    server.route("/pack/beta.bin", [&betaCalls](const auto&, int socket, const auto&) {
        bool first = betaCalls++ == 0;
        enginetest::LocalHttpServer::answer(socket, first ? 503 : 200, first ? "busy" : "beta");
    });
    // No transport is set, so this bridge uses its own HTTP client.
    CFileServerBridge live(10);
    live.setTaskName("pelvane");
    live.setServerDomain(server.url("/"));
    live.setDelegate(&listener);
    live.addFileToDownload("alpha.bin", "pack", "dl");
    live.addFileToDownload("beta.bin", "pack", "dl");
    live.startDownload();
    // Real time limits the wait, so a download that never ends fails the checks below instead of
    // hanging the run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (listener.tasks == 0 && std::chrono::steady_clock::now() < deadline) {
        // Answers are delivered by the main loop; the short sleep gives the network threads time
        // to work.
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(listener.tasks, 1);
    EXPECT_EQ(read("dl/alpha.bin"), std::string("alpha\0bytes", 11));
    EXPECT_EQ(read("dl/beta.bin"), "beta");
    // One busy answer and one good one: the retry happens once and stops after success.
    EXPECT_EQ(betaCalls.load(), 2);
    EXPECT_TRUE(stops.empty());
}

TEST_F(CFileServerBridgeTest, PausedOverHttpItFinishesWhatIsInFlightAndResumesTheRest) {
    enginetest::LocalHttpServer server;
    for (const char* name : {"/one.bin", "/two.bin"}) {
        server.route(name, [name](const auto&, int socket, const auto&) {
            // The body is the request path itself, which shows that each file got its own answer.
            enginetest::LocalHttpServer::answer(socket, 200, name);
        });
    }
    // With a limit of 1, one.bin is in flight and two.bin still queued when the pause comes.
    CFileServerBridge live(1);
    live.setTaskName("pelvane");
    live.setServerDomain(server.url(""));
    live.setDelegate(&listener);
    live.addFileToDownload("one.bin", "", "dl");
    live.addFileToDownload("two.bin", "", "dl");
    live.startDownload();
    live.pauseDownload();
    auto runFrames = [](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    };
    runFrames([this] { return !listener.files.empty(); });
    // The paused bridge sends nothing more, however long it waits.
    for (int frame = 0; frame < 30; ++frame) {
        engine::Director::getInstance()->mainLoop(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(listener.files, std::vector<std::string>{"one.bin"});
    // Counted at the server, so even a request whose answer had not arrived would be seen.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_FALSE(live.isCompleted());

    live.resumeDownload();
    runFrames([this] { return listener.tasks == 1; });
    EXPECT_EQ(listener.files, (std::vector<std::string>{"one.bin", "two.bin"}));
    EXPECT_EQ(read("dl/two.bin"), "/two.bin");
    EXPECT_TRUE(live.isCompleted());
}
