/*
 * Serves HTTP answers to tests from a loopback port. The constructor binds the socket and starts
 * an accept thread. Each accepted connection gets its own thread, which reads one request, records
 * it, looks up the handler for its path and runs it. The mutex guards the routes and the recorded
 * requests, which the test and the connection threads share, and the atomic stop flag ends the
 * accept loop and is handed to handlers. A test adds a route before it sends the request that
 * needs it, since an unknown path gets a 404.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace enginetest {

// A small HTTP/1.1 server on 127.0.0.1 for network tests: one request per connection, answered by a
// handler chosen by path. It accepts a bounded number of connections and stops with the test.
class LocalHttpServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::map<std::string, std::string> headers; // names in lower case
        std::string body;
    };
    // Writes the whole answer to the socket; the connection closes after it returns.
    using Handler = std::function<void(const Request&, int socket, const std::atomic<bool>& stopping)>;

    // Counts over the server's whole life, not at one time: after the 64th accepted connection the
    // accept loop ends and later clients get no answer.
    static constexpr int kMaxConnections = 64;

    LocalHttpServer() {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        ::setsockopt(_listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free port, so tests that run side by side do not collide.
        // getsockname below reads back which port it was.
        address.sin_port = 0;
        if (::bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(_listener, 16) != 0) {
            throw std::runtime_error("the local server cannot listen on a loopback port");
        }
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        // Started last, when the socket listens and the port is known, so the thread sees a
        // finished object.
        _thread = std::thread([this] { acceptLoop(); });
    }
    ~LocalHttpServer() {
        _stopping = true;
        // The accept thread is joined first because it adds to _connections; after that the list
        // can be walked without a lock. A handler that waits has to watch its stopping flag, or
        // the join of its thread blocks here.
        _thread.join();
        for (auto& connection : _connections) {
            connection.join();
        }
        ::close(_listener);
    }

    void route(const std::string& path, Handler handler) {
        std::lock_guard lock(_mutex);
        // Setting a path again replaces its handler, but a connection that has already copied the
        // old one still runs it to the end.
        _routes[path] = std::move(handler);
    }
    std::string url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    std::vector<Request> requests() {
        std::lock_guard lock(_mutex);
        // Returns a copy, so the caller can read it while connections go on adding.
        return _seen;
    }

    static void sendAll(int socket, const std::string& bytes) {
        size_t sent = 0;
        while (sent < bytes.size()) {
            // send may take only part of the bytes, so the loop continues from where it stopped.
            // MSG_NOSIGNAL turns a peer that has gone into an error return instead of a SIGPIPE,
            // which would end the test process.
            const ssize_t n = ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) {
                return;
            }
            sent += size_t(n);
        }
    }
    static void answer(int socket, int status, const std::string& body,
                       const std::vector<std::string>& headers = {}) {
        std::string head = "HTTP/1.1 " + std::to_string(status) +
                           " X\r\nContent-Length: " + std::to_string(body.size()) +
                           "\r\nConnection: close\r\n";
        for (const auto& header : headers) {
            head += header + "\r\n";
        }
        // The extra line break after the last header makes the blank line that ends the head.
        sendAll(socket, head + "\r\n" + body);
    }

private:
    void acceptLoop() {
        int accepted = 0;
        while (!_stopping && accepted < kMaxConnections) {
            pollfd waiting{_listener, POLLIN, 0};
            // Waits at most 20 ms at a time, so the stop flag is seen soon even when nobody
            // connects.
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const int socket = ::accept(_listener, nullptr, nullptr);
            if (socket < 0) {
                continue;
            }
            ++accepted;
            _connections.emplace_back([this, socket] {
                serve(socket);
                ::close(socket);
            });
        }
    }

    void serve(int socket) {
        Request request;
        if (!readRequest(socket, request)) {
            return;
        }
        // Copied out under the lock and called after it is released, so a slow handler does not
        // hold up other connections and may itself call route or requests.
        Handler handler;
        {
            std::lock_guard lock(_mutex);
            _seen.push_back(request);
            auto it = _routes.find(request.path);
            if (it != _routes.end()) {
                handler = it->second;
            }
        }
        if (handler) {
            handler(request, socket, _stopping);
        } else {
            answer(socket, 404, "no such page");
        }
    }

    bool readRequest(int socket, Request& request) {
        std::string data;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        size_t headEnd = std::string::npos;
        size_t wanted = 0;
        char buffer[4096];
        while (std::chrono::steady_clock::now() < deadline) {
            // The request is complete when the head, its four-byte end mark and the declared body
            // have arrived: a head of 100 bytes with a Content-Length of 20 needs 124 bytes.
            if (headEnd != std::string::npos && data.size() >= headEnd + 4 + wanted) {
                request.body = data.substr(headEnd + 4, wanted);
                return true;
            }
            pollfd waiting{socket, POLLIN, 0};
            if (::poll(&waiting, 1, 20) <= 0) {
                continue;
            }
            const ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
            if (n <= 0) {
                return false;
            }
            data.append(buffer, size_t(n));
            // Searches everything received so far, not just the new piece, because the end mark
            // can be split between two reads.
            if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
                parseHead(data.substr(0, headEnd), request);
                auto length = request.headers.find("content-length");
                wanted = length == request.headers.end() ? 0 : std::stoul(length->second);
            }
        }
        return false;
    }

    static void parseHead(const std::string& head, Request& request) {
        size_t lineEnd = head.find("\r\n");
        const std::string first = head.substr(0, lineEnd);
        const size_t space = first.find(' ');
        request.method = first.substr(0, space);
        // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so the path is the 2 characters from
        // position 4.
        request.path = first.substr(space + 1, first.find(' ', space + 1) - space - 1);
        while (lineEnd != std::string::npos) {
            const size_t start = lineEnd + 2;
            lineEnd = head.find("\r\n", start);
            const std::string line =
                head.substr(start, lineEnd == std::string::npos ? std::string::npos : lineEnd - start);
            const size_t colon = line.find(':');
            if (colon == std::string::npos) {
                continue;
            }
            std::string name = line.substr(0, colon);
            for (char& c : name) {
                c = char(std::tolower(static_cast<unsigned char>(c)));
            }
            request.headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
        }
    }

    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    std::thread _thread;
    // Touched by the accept thread until that is joined and by the destructor afterwards, so it
    // needs no lock.
    std::vector<std::thread> _connections;
    std::mutex _mutex;
    std::map<std::string, Handler> _routes;
    std::vector<Request> _seen;
};

} // namespace enginetest
