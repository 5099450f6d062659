/*
 * Runs web requests over one curl multi handle driven by a single worker thread. A request is
 * queued by send, started by startPending, moved along by run, taken off curl in finishDone and
 * posted to the main thread, where deliver calls back. One shared Transfer carries it the whole
 * way. The mutex guards the queue, the id sets and the stop flag, while the active list belongs to
 * the worker and needs no lock. Cancellation and a vanished owner are checked on the worker and
 * once more just before the callback.
 */
#include "engine/net/HttpClient.h"

#include "engine/net/CurlOptions.h"
#include "engine/scene/Director.h"

#include <curl/curl.h>

#include <algorithm>

namespace engine {

namespace {

// How long the worker sleeps between checks when nothing happens on the wire.
constexpr int kPollMilliseconds = 100;
// Answers larger than this are cut off with an error rather than filling memory.
constexpr size_t kMaxBodyBytes = size_t(64) << 20;

} // namespace

// Curl keeps raw pointers to the request body, the header list, the response and the error buffer,
// so they live here beside the easy handle. The object must stay at one address while curl works
// on it; handing the shared_ptr around does not move it.
struct HttpClient::Transfer {
    RequestId id = 0;
    HttpRequest request;
    Callback callback;
    std::weak_ptr<const void> owner;
    bool hasOwner = false;
    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    HttpResponse response;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The easy handle has to be off the multi handle before the last reference goes. Both pointers
    // are still null for a request refused because of its address.
    ~Transfer() {
        if (headerList != nullptr) {
            curl_slist_free_all(headerList);
        }
        if (easy != nullptr) {
            curl_easy_cleanup(easy);
        }
    }
};

namespace {

size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<HttpResponse*>(user);
    const size_t bytes = size * count;
    // Returning fewer bytes than were offered makes curl abort with a write error. With 67,108,000
    // bytes held, a further 1,000 would pass the limit of 67,108,864, so nothing of that piece is
    // added.
    if (response->body.size() + bytes > kMaxBodyBytes) {
        return 0;
    }
    response->body.append(data, bytes);
    return bytes;
}

size_t collectHeader(char* data, size_t size, size_t count, void* user) {
    auto* response = static_cast<HttpResponse*>(user);
    const size_t bytes = size * count;
    // Curl passes one header line per call, without a terminating zero, so the length has to be
    // given.
    std::string line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    // A status line starts the headers of each answer (a redirect has its own).
    if (line.rfind("HTTP/", 0) == 0) {
        response->headers.clear();
    } else if (!line.empty()) {
        // The blank line that ends a header block is empty once stripped and is not stored.
        response->headers.push_back(std::move(line));
    }
    return bytes;
}

void configure(HttpRequest& request, CURL* easy, curl_slist*& headerList, HttpResponse& response,
               char* errorBuffer) {
    applyCommonCurlOptions(easy, request.connectTimeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, request.timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &response);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, collectHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &response);
    for (const std::string& header : request.headers) {
        headerList = curl_slist_append(headerList, header.c_str());
    }
    // With no extra headers the list is still null, which leaves curl's own headers as they are.
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headerList);
    if (request.method == HttpRequest::Method::POST) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        // The explicit size lets a body contain zero bytes. Curl does not copy the body, so the
        // request must stay unchanged until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
    }
}

} // namespace

HttpClient* HttpClient::getInstance() {
    // Never destroyed, like the director whose scheduler delivers its answers.
    static auto* client = new HttpClient();
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    // The multi handle must exist before the thread starts, because run uses it at once.
    _multi = curl_multi_init();
    _worker = std::thread([this] { run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    curl_multi_wakeup(_multi);
    // The worker uses the multi handle until it returns, so cleanup has to wait for the join.
    _worker.join();
    curl_multi_cleanup(_multi);
}

HttpClient::RequestId HttpClient::send(HttpRequest request, Callback callback,
                                       std::weak_ptr<const void> owner) {
    auto transfer = std::make_shared<Transfer>();
    transfer->request = std::move(request);
    transfer->response.tag = transfer->request.tag;
    transfer->callback = std::move(callback);
    // An empty weak_ptr also counts as expired, so this flag tells "no owner" from "owner gone".
    // It is read before the move empties the argument.
    transfer->hasOwner = !owner.expired();
    transfer->owner = std::move(owner);
    RequestId id;
    {
        std::lock_guard lock(_mutex);
        id = _nextId++;
        transfer->id = id;
        _live.insert(id);
        _pending.push_back(std::move(transfer));
    }
    // Ends the worker's poll early, so the request need not wait out the 100 ms.
    curl_multi_wakeup(_multi);
    return id;
}

void HttpClient::cancel(RequestId id) {
    {
        std::lock_guard lock(_mutex);
        // Recording only live ids keeps the cancelled set from collecting entries that nothing
        // would remove.
        if (_live.count(id) == 0) {
            return;
        }
        _cancelled.insert(id);
    }
    curl_multi_wakeup(_multi);
}

void HttpClient::run() {
    for (;;) {
        {
            std::lock_guard lock(_mutex);
            if (_stopping) {
                break;
            }
        }
        // Starting comes before dropping: a request sent and cancelled between two passes enters
        // the active list and leaves it again before curl_multi_perform, so it never reaches the
        // network.
        startPending();
        dropCancelled();
        int running = 0;
        curl_multi_perform(_multi, &running);
        finishDone();
        curl_multi_poll(_multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    // Transfers still running at shutdown are detached without a callback.
    for (const auto& transfer : _active) {
        curl_multi_remove_handle(_multi, transfer->easy);
    }
    _active.clear();
}

void HttpClient::startPending() {
    std::vector<std::shared_ptr<Transfer>> pending;
    {
        std::lock_guard lock(_mutex);
        // The swap keeps the lock short, so send is not held up while handles are set up.
        pending.swap(_pending);
    }
    for (auto& transfer : pending) {
        if (!isWebAddress(transfer->request.url)) {
            // A refused address takes the same way back as any other failure, so its callback also
            // runs later on the main thread.
            transfer->response.errorText = "not an http or https address: " + transfer->request.url;
            post(std::move(transfer));
            continue;
        }
        transfer->easy = curl_easy_init();
        configure(transfer->request, transfer->easy, transfer->headerList, transfer->response,
                  transfer->errorBuffer);
        curl_easy_setopt(transfer->easy, CURLOPT_PRIVATE, transfer.get());
        curl_multi_add_handle(_multi, transfer->easy);
        _active.push_back(std::move(transfer));
    }
}

void HttpClient::dropCancelled() {
    std::lock_guard lock(_mutex);
    std::erase_if(_active, [this](const std::shared_ptr<Transfer>& transfer) {
        const bool dropped =
            _cancelled.count(transfer->id) > 0 || (transfer->hasOwner && transfer->owner.expired());
        if (dropped) {
            curl_multi_remove_handle(_multi, transfer->easy);
            _cancelled.erase(transfer->id);
            _live.erase(transfer->id);
        }
        return dropped;
    });
}

void HttpClient::finishDone() {
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(_multi, &queued)) {
        if (message->msg != CURLMSG_DONE) {
            continue;
        }
        // The message is no longer valid once its handle is removed from the multi handle, so its
        // contents are copied first.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        auto it = std::find_if(_active.begin(), _active.end(),
                               [easy](const std::shared_ptr<Transfer>& t) { return t->easy == easy; });
        if (it == _active.end()) {
            continue;
        }
        std::shared_ptr<Transfer> transfer = std::move(*it);
        _active.erase(it);
        curl_multi_remove_handle(_multi, easy);
        HttpResponse& response = transfer->response;
        // CURLE_OK only means that the exchange completed. A 204 counts as success, while a 404
        // also arrives here but gets an error text and keeps its body.
        if (result == CURLE_OK) {
            curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.responseCode);
            response.succeeded = response.responseCode >= 200 && response.responseCode < 300;
            if (!response.succeeded) {
                response.errorText = "the server answered " + std::to_string(response.responseCode);
            }
        } else {
            // Curl may leave the buffer empty for some errors; its general text for the code then
            // stands in.
            response.responseCode = 0;
            response.errorText =
                transfer->errorBuffer[0] != '\0' ? transfer->errorBuffer : curl_easy_strerror(result);
        }
        post(std::move(transfer));
    }
}

void HttpClient::post(std::shared_ptr<Transfer> transfer) {
    Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [this, transfer = std::move(transfer)]() mutable { deliver(std::move(transfer)); });
}

void HttpClient::deliver(std::shared_ptr<Transfer> transfer) {
    {
        std::lock_guard lock(_mutex);
        // Both sets change under one lock, so a cancel comes either before this and is honoured,
        // or after it and finds the id no longer live.
        _live.erase(transfer->id);
        if (_cancelled.erase(transfer->id) > 0) {
            return;
        }
    }
    if (transfer->hasOwner && transfer->owner.expired()) {
        return;
    }
    // The lock is released by now, so the callback may itself call send or cancel without a
    // deadlock.
    if (transfer->callback) {
        transfer->callback(transfer->response);
    }
}

} // namespace engine
