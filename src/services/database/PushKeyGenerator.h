#pragma once

#include <cstdint>
#include <mutex>
#include <string>

namespace services {

// Makes child names for pushed entries: unique, and each later than the last in byte order, so that
// pushed children list in the order they were pushed. A name is 20 lowercase hex digits: the time in
// milliseconds, then a counter that starts at a random value in each run.
class PushKeyGenerator {
public:
    PushKeyGenerator();
    std::string next();

private:
    std::mutex mutex_;
    std::uint64_t lastMillis_ = 0;
    std::uint32_t counter_ = 0;
};

} // namespace services
