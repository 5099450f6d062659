/*
 * Sends requests through the shared HTTP client to a local server and checks what comes back to
 * the callback. Most tests go through a helper that sends one request and runs frames until the
 * answer is there; the tests for cancelling and for lost owners call the client directly. Answers
 * are delivered while frames run, so a test controls when a callback can happen by choosing when
 * to run them.
 */
#include "engine/net/HttpClient.h"
#include "engine/net/NetTestSupport.h"

#include <optional>

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using enginetest::LocalHttpServer;
using enginetest::runFramesUntil;

namespace {

class HttpClientTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        server.route("/hello", [](const LocalHttpServer::Request&, int socket, const std::atomic<bool>&) {
            LocalHttpServer::answer(socket, 200, "hello world", {"X-Answer: yes"});
        });
        // Answers with method, token and body joined by bars, so one comparison covers all that
        // was sent. Header names are looked up in lower case, although the client sends X-Token.
        server.route("/echo",
                     [](const LocalHttpServer::Request& request, int socket, const std::atomic<bool>&) {
                         auto token = request.headers.find("x-token");
                         LocalHttpServer::answer(socket, 200,
                                                 request.method + "|" +
                                                     (token == request.headers.end() ? "" : token->second) +
                                                     "|" + request.body);
                     });
    }

    // Sends and waits for the answer, checking that it comes on this thread and not from inside send.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> response;
        const auto mainThread = std::this_thread::get_id();
        HttpClient::getInstance()->send(std::move(request), [&](const HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            response = r;
        });
        EXPECT_FALSE(response.has_value()) << "answered from inside send";
        // EXPECT is used because GoogleTest's ASSERT macros cannot return from a function with a
        // result. If no answer comes, the caller gets a default response and its own checks go on.
        EXPECT_TRUE(runFramesUntil([&] { return response.has_value(); }));
        return response.value_or(HttpResponse{});
    }

    LocalHttpServer server;
};

} // namespace

TEST_F(HttpClientTest, GetDeliversCodeHeadersBodyAndTagOnTheMainThread) {
    HttpRequest request;
    request.url = server.url("/hello");
    request.tag = "greeting";
    const HttpResponse response = fetch(request);
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.responseCode, 200);
    EXPECT_EQ(response.body, "hello world");
    EXPECT_EQ(response.tag, "greeting");
    // Headers are kept as whole lines, name and value together, without the line ending.
    EXPECT_NE(std::find(response.headers.begin(), response.headers.end(), "X-Answer: yes"),
              response.headers.end());
}

TEST_F(HttpClientTest, PostSendsHeadersAndBody) {
    HttpRequest request;
    request.method = HttpRequest::Method::POST;
    request.url = server.url("/echo");
    request.headers = {"X-Token: abc"};
    // The length is given because the body holds a zero byte: without it the string would end
    // after "a=1&b=", 6 bytes instead of 10.
    request.body = std::string("a=1&b=\0two", 10);
    EXPECT_EQ(fetch(request).body, "POST|abc|" + request.body);
}

TEST_F(HttpClientTest, FailuresComeBackAsAnswersThatDidNotSucceed) {
    // The probe server takes a free port and gives it up when the lambda returns, which leaves a
    // port number where nothing should be listening.
    const int closedPort = [] {
        LocalHttpServer probe;
        return std::stoi(probe.url("").substr(std::string("http://127.0.0.1:").size()));
    }();
    struct Case {
        std::string url;
        long code;
        std::string body;
    };
    const std::vector<Case> cases = {
        {server.url("/missing"), 404, "no such page"},
        {"http://127.0.0.1:" + std::to_string(closedPort) + "/", 0, ""},
        {"file:///etc/hostname", 0, ""},
        {"ftp://127.0.0.1/x", 0, ""},
    };
    for (const Case& c : cases) {
        HttpRequest request;
        request.url = c.url;
        const HttpResponse response = fetch(request);
        EXPECT_FALSE(response.succeeded) << c.url;
        EXPECT_EQ(response.responseCode, c.code) << c.url;
        EXPECT_EQ(response.body, c.body) << c.url;
        EXPECT_FALSE(response.errorText.empty()) << c.url;
    }
}

TEST_F(HttpClientTest, CancelStopsTheTransferAndItsCallback) {
    std::atomic<bool> peerClosed{false};
    server.route("/stall", enginetest::stallingHandler(peerClosed));
    bool called = false;
    HttpRequest request;
    request.url = server.url("/stall");
    const auto id = HttpClient::getInstance()->send(request, [&](const HttpResponse&) { called = true; });
    // Waits until the server has the request, so cancel meets a running transfer and not one still
    // queued.
    ASSERT_TRUE(runFramesUntil([&] { return !server.requests().empty(); }));
    HttpClient::getInstance()->cancel(id);
    EXPECT_TRUE(runFramesUntil([&] { return peerClosed.load(); }));

    // An answer already on its way is dropped too.
    request.url = server.url("/hello");
    const auto quick = HttpClient::getInstance()->send(request, [&](const HttpResponse&) { called = true; });
    ASSERT_TRUE(runFramesUntil([&] { return server.requests().size() == 2; }));
    // Sleeps without running frames: the answer has time to arrive but cannot be delivered yet, so
    // cancel has to drop a finished one.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    HttpClient::getInstance()->cancel(quick);
    enginetest::EngineTest::frames(5);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, AnswerIsDroppedWhenItsOwnerIsGone) {
    HttpRequest request;
    request.url = server.url("/hello");
    int calls = 0;
    // The client must not keep the owner alive, or the reset below would have no effect. The reset
    // comes before any frame runs, so the first answer cannot have been delivered by then.
    auto owner = std::make_shared<int>(0);
    auto kept = std::make_shared<int>(0);
    HttpClient::getInstance()->send(
        request, [&](const HttpResponse&) { calls += 100; }, owner);
    HttpClient::getInstance()->send(
        request, [&](const HttpResponse&) { calls += 1; }, kept);
    owner.reset();
    EXPECT_TRUE(runFramesUntil([&] { return calls != 0; }));
    enginetest::EngineTest::frames(5);
    // The two callbacks add different amounts, so the sum tells which ran: 1 means just the kept
    // one, 100 just the dropped one, 101 both.
    EXPECT_EQ(calls, 1);
}
