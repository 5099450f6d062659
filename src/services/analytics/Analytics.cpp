/*
 * Turns each accepted event into a JSON line on the calling thread and appends it to the log on a
 * worker. The time is taken in logEvent(), so a delayed event keeps the moment it was logged. The
 * worker job has its own copies of path, cap and line and does not touch the object.
 */
#include "services/analytics/Analytics.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace services {

namespace {

constexpr std::size_t kMaxNameLength = 40;

std::string timestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Both parts come from the same reading of the clock, so the milliseconds belong to the second
    // printed before them.
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

} // namespace

Analytics::Analytics(Dispatcher& dispatcher, std::string folder, std::size_t capBytes)
    : dispatcher_(dispatcher), path_(std::move(folder) + "/analytics.log"), capBytes_(capBytes) {}

Analytics::~Analytics() = default;

// "level_up" passes; "2nd_try" fails on its first character and "level-up" on the hyphen. The
// casts matter because the character functions are undefined for negative char values.
bool Analytics::isValidName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || !std::isalpha(static_cast<unsigned char>(name[0]))) {
        return false;
    }
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') {
            return false;
        }
    }
    return true;
}

void Analytics::logEvent(const std::string& name, const Parameters& parameters) {
    if (!enabled_ || !isValidName(name)) {
        return;
    }
    Fault fault = faults_.take("log");
    if (fault.errorCode != 0) {
        return;
    }
    nlohmann::json params = nlohmann::json::object();
    for (const auto& entry : parameters) {
        const std::string& key = entry.first;
        // Each alternative keeps its own JSON type, so a number is not written as a string. When a
        // key occurs twice, the later value wins.
        std::visit([&params, &key](const auto& v) { params[key] = v; }, entry.second);
    }
    nlohmann::json event = {{"time", timestamp()}, {"event", name}, {"params", params}};
    // dump() escapes control characters, so an event is always exactly one line.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (fault.delayFrames <= 0) {
        write(std::move(line));
        return;
    }
    postAfterFrames(dispatcher_, fault.delayFrames, [this, alive = std::weak_ptr(lifetime_), line] {
        if (!alive.expired()) {
            write(line);
        }
    });
}

void Analytics::write(std::string line) {
    worker_.run([path = path_, cap = capBytes_, line = std::move(line)] {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        auto size = std::filesystem::file_size(path, error);
        // With the default cap of 262144 and a log of 262000 bytes, a line of 144 bytes still fits
        // and one of 145 starts a new log. When no log exists yet, file_size sets the error and
        // the rename is passed over.
        if (!error && size > 0 && size + line.size() > cap) {
            std::filesystem::rename(path, path + ".1", error);
        }
        std::ofstream(path, std::ios::binary | std::ios::app) << line;
    });
}

} // namespace services
