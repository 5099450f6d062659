#pragma once

#include "engine/EngineFixture.h"
#include "engine/support/LocalHttpServer.h"

#include <chrono>
#include <functional>
#include <thread>

namespace enginetest {

// Runs frames until done() holds or a few seconds pass; false when time ran out.
inline bool runFramesUntil(const std::function<bool()>& done, int seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        engine::Director::getInstance()->mainLoop(kFrame);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A handler that sends the head and a first part of the body, then waits for the client to hang up
// (or the server to stop) and notes that it did.
inline LocalHttpServer::Handler stallingHandler(std::atomic<bool>& peerClosed) {
    return [&peerClosed](const LocalHttpServer::Request&, int socket, const std::atomic<bool>& stopping) {
        LocalHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nfirst part");
        char byte;
        while (!stopping) {
            pollfd waiting{socket, POLLIN, 0};
            if (::poll(&waiting, 1, 20) > 0 && ::recv(socket, &byte, 1, 0) <= 0) {
                peerClosed = true;
                return;
            }
        }
    };
}

} // namespace enginetest
