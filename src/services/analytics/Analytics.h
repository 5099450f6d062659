#pragma once

#include "services/core/DataFolder.h"
#include "services/core/Dispatcher.h"
#include "services/core/FaultInjector.h"
#include "services/core/Worker.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace services {

// The analytics service: each event becomes one line of JSON (time, name, parameters) in
// "analytics.log" in the data folder, written off the frame. The log is bounded: when the next line
// would take it past the cap, it is renamed to "analytics.log.1" (replacing the older one) and a new
// log begins, so the two never hold more than twice the cap.
//
// An event name is 1 to 40 letters, digits or '_', beginning with a letter; events with other names
// are dropped. Nothing is sent anywhere.
//
// Fault injection, by operation name: "log" (an error code drops the event; a delay writes it that
// many frames later).
class Analytics {
public:
    using Parameter = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::vector<std::pair<std::string, Parameter>>;

    static constexpr std::size_t kDefaultCapBytes = 256 * 1024;

    Analytics(Dispatcher& dispatcher, std::string folder = dataFolder(),
              std::size_t capBytes = kDefaultCapBytes);
    ~Analytics();
    Analytics(const Analytics&) = delete;
    Analytics& operator=(const Analytics&) = delete;

    // While collection is off, events are dropped. It is on from the start.
    void setCollectionEnabled(bool enabled) { enabled_ = enabled; }
    bool isCollectionEnabled() const { return enabled_; }

    void logEvent(const std::string& name, const Parameters& parameters = {});

    static bool isValidName(const std::string& name);

    FaultInjector& faults() { return faults_; }
    // Blocks until the events given to the disk so far are written. For shutdown and tests.
    void waitUntilIdle() { worker_.waitIdle(); }

private:
    void write(std::string line);

    Dispatcher& dispatcher_;
    std::string path_;
    std::size_t capBytes_;
    bool enabled_ = true;
    FaultInjector faults_;
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    Worker worker_; // last: it finishes its jobs before the rest goes
};

} // namespace services
