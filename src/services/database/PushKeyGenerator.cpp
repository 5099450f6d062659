#include "services/database/PushKeyGenerator.h"

#include <chrono>
#include <cstdio>
#include <random>

namespace services {

PushKeyGenerator::PushKeyGenerator() {
    std::random_device device;
    counter_ = device();
}

std::string PushKeyGenerator::next() {
    std::lock_guard lock(mutex_);
    auto now = std::chrono::system_clock::now().time_since_epoch();
    auto millis =
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    // The clock may stand still or step back; the names must still rise.
    if (millis < lastMillis_) {
        millis = lastMillis_;
    }
    if (++counter_ == 0) {
        ++millis; // the counter wrapped: move on to a later millisecond
    }
    lastMillis_ = millis;
    char text[24];
    std::snprintf(text, sizeof text, "%012llx%08x",
                  static_cast<unsigned long long>(millis & 0xffffffffffffULL),
                  static_cast<unsigned>(counter_));
    return text;
}

} // namespace services
