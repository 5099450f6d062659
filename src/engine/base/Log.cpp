/*
 * Formats a line, then writes it to standard error and the sink under one mutex, so lines from
 * several threads do not mix. The sink runs with that mutex held and must not call log itself.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

namespace engine {

namespace {

std::mutex& logMutex() {
    static auto* mutex = new std::mutex();
    return *mutex;
}

LogSink& logSink() {
    static auto* sink = new LogSink();
    return *sink;
}

} // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring the length uses up an argument list, so it works on a copy and leaves args for the
    // real formatting.
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    va_end(args);

    std::lock_guard lock(logMutex());
    std::fprintf(stderr, "%s\n", line.c_str());
    if (logSink()) {
        logSink()(line);
    }
}

void setLogSink(LogSink sink) {
    std::lock_guard lock(logMutex());
    logSink() = std::move(sink);
}

} // namespace engine
