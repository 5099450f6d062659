#include "services/core/FaultInjector.h"

namespace services {

void FaultInjector::set(const std::string& operation, Fault fault) {
    std::lock_guard lock(mutex_);
    faults_[operation] = std::move(fault);
}

void FaultInjector::clear(const std::string& operation) {
    std::lock_guard lock(mutex_);
    faults_.erase(operation);
}

void FaultInjector::clearAll() {
    std::lock_guard lock(mutex_);
    faults_.clear();
}

Fault FaultInjector::take(const std::string& operation) {
    std::lock_guard lock(mutex_);
    auto it = faults_.find(operation);
    if (it == faults_.end()) {
        it = faults_.find("*");
    }
    if (it == faults_.end()) {
        return Fault{0, 0, {}, 0};
    }
    Fault fault = it->second;
    if (it->second.remaining > 0 && --it->second.remaining == 0) {
        faults_.erase(it);
    }
    return fault;
}

} // namespace services
