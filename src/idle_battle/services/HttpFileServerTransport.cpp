/*
 * Hands each GET to the engine's shared HTTP client and returns at once; the caller's callback
 * later receives the status code and body.
 */
#include "idle_battle/services/HttpFileServerTransport.h"

#include "engine/net/HttpClient.h"

#include <utility>

HttpFileServerTransport* HttpFileServerTransport::getInstance() {
    static HttpFileServerTransport transport;
    return &transport;
}

void HttpFileServerTransport::get(const std::string& address, const std::string& tag,
                                  ResponseCallback onResponse) {
    engine::HttpRequest request;
    request.method = engine::HttpRequest::Method::GET;
    request.url = address;
    request.tag = tag;
    engine::HttpClient::getInstance()->send(
        std::move(request), [answer = std::move(onResponse)](const engine::HttpResponse& response) {
            // Status and body are passed on unjudged, so a 404 arrives here like a 200.
            answer(static_cast<int>(response.responseCode), response.body);
        });
}
