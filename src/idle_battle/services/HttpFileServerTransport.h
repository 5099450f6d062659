#pragma once

#include "idle_battle/services/FileServerTransport.h"

// The file-server bridge's requests over the engine's HTTP client. An answer that never reached the
// server (no connection, a timeout) comes back with status 0, which the bridge treats as a failure.
class HttpFileServerTransport : public FileServerTransport {
public:
    // The one the bridges use unless they are given another.
    static HttpFileServerTransport* getInstance();

    void get(const std::string& address, const std::string& tag, ResponseCallback onResponse) override;
};
