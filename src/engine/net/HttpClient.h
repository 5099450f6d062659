#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

namespace engine {

// One web request: the address (http or https only), "Name: value" header lines, a body for POST,
// and a tag that comes back with the response so that one callback can serve many requests.
struct HttpRequest {
    enum class Method { GET = 0, POST = 1 };
    Method method = Method::GET;
    std::string url;
    std::vector<std::string> headers;
    std::string body;
    std::string tag;
    // The whole exchange, and the connection alone.
    long timeoutSeconds = 30;
    long connectTimeoutSeconds = 10;
};

// What came back. responseCode is 0 when no answer arrived (then errorText says why); a server's
// error status (404, 500) is an answer, so its body is kept and succeeded is false.
struct HttpResponse {
    std::string tag;
    long responseCode = 0;
    std::vector<std::string> headers;
    std::string body;
    std::string errorText;
    bool succeeded = false;
};

// HttpClient makes web requests on one worker thread, many at a time, and hands each response to its
// callback on the main thread through the director's scheduler, never from inside send. A request can
// be cancelled, and one sent on behalf of an owner is dropped once that owner is gone, so a callback
// never reaches an object that no longer exists: the owner keeps a shared_ptr (any type) alive for as
// long as it wants answers and passes a weak handle to it.
class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using RequestId = uint64_t;

    static HttpClient* getInstance();

    RequestId send(HttpRequest request, Callback callback, std::weak_ptr<const void> owner = {});
    // The request stops and its callback is not called. Unknown or finished ids are ignored.
    void cancel(RequestId id);

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;
    ~HttpClient();

private:
    struct Transfer;

    HttpClient();
    void run();
    void startPending();
    void dropCancelled();
    void finishDone();
    void deliver(std::shared_ptr<Transfer> transfer);
    void post(std::shared_ptr<Transfer> transfer);

    std::mutex _mutex;
    std::vector<std::shared_ptr<Transfer>> _pending;
    std::vector<std::shared_ptr<Transfer>> _active; // worker thread only
    std::unordered_set<RequestId> _live;            // sent and not yet answered or dropped
    std::unordered_set<RequestId> _cancelled;
    RequestId _nextId = 1;
    bool _stopping = false;
    void* _multi = nullptr;
    std::thread _worker;
};

} // namespace engine
