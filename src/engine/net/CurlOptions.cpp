/*
 * Decides what counts as a web address and puts the shared limits on a curl handle.
 */
#include "engine/net/CurlOptions.h"

#include <curl/curl.h>

#include <cctype>
#include <string>

namespace engine {

namespace {

constexpr long kMaxRedirects = 5;

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool isWebAddress(std::string_view url) {
    const std::string_view rest = startsWithNoCase(url, "http://")    ? url.substr(7)
                                  : startsWithNoCase(url, "https://") ? url.substr(8)
                                                                      : std::string_view();
    return !rest.empty() && rest.front() != '/';
}

// Call it before setting a transfer's own options, since a later curl_easy_setopt replaces the
// value set here.
void applyCommonCurlOptions(CURL* easy, long connectSeconds) {
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, connectSeconds);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
}

} // namespace engine
