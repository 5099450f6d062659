#pragma once

#include <map>
#include <mutex>
#include <string>

namespace services {

// A fault to apply to calls of one operation: the result comes delayFrames frames late and, when
// errorCode is not 0, the operation is not carried out and fails with that code and message.
// remaining counts the calls it still applies to; -1 means until cleared.
struct Fault {
    int delayFrames = 0;
    int errorCode = 0;
    std::string message = "injected fault";
    int remaining = -1;
};

// Lets tests and the driver make any service call slow or make it fail. Each service names its
// operations in its header; the name "*" stands for every operation of the service that has no
// fault of its own.
class FaultInjector {
public:
    void set(const std::string& operation, Fault fault);
    void clear(const std::string& operation);
    void clearAll();

    // The fault for one call of the operation (a default Fault when none applies); uses it up once.
    Fault take(const std::string& operation);

private:
    std::mutex mutex_;
    std::map<std::string, Fault> faults_;
};

} // namespace services
