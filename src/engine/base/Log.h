#pragma once

#include <functional>
#include <string_view>

namespace engine {

// Writes one formatted line (printf style) to the engine's log: standard error, and the sink when
// one is installed, so that tools can watch for lines they care about.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

using LogSink = std::function<void(std::string_view line)>;
void setLogSink(LogSink sink);

} // namespace engine
