#pragma once

#include <string_view>

typedef void CURL;

namespace engine {

// Settings every transfer of the engine shares: only http and https, also after a redirect, no
// signals (transfers run on worker threads), a bounded number of redirects, and a connection that
// gives up when it cannot be made within connectSeconds.
bool isWebAddress(std::string_view url);
void applyCommonCurlOptions(CURL* easy, long connectSeconds);

} // namespace engine
