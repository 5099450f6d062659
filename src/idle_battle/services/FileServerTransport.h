#pragma once

#include <functional>
#include <string>

// The web request that the file-server bridge sends: one HTTP GET of an address, answered with the
// status code and the body. The game's HTTP client provides it.
class FileServerTransport {
public:
    using ResponseCallback = std::function<void(int statusCode, const std::string& body)>;

    virtual ~FileServerTransport() = default;
    // Sends the request at once. The answer arrives later on the main thread, exactly once, never
    // inside this call. The tag names the request for logs.
    virtual void get(const std::string& address, const std::string& tag, ResponseCallback onResponse) = 0;
};
