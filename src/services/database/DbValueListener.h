#pragma once

#include "services/database/DbSnapshot.h"

#include <string>

namespace services {

// Told about the value at one path: once when it is attached, and again each time a completed
// write changes that value. Calls arrive on the main thread.
class DbValueListener {
public:
    virtual ~DbValueListener() = default;
    virtual void onValueChanged(const DbSnapshot& snapshot) = 0;
    // The listener gets no more calls after this one.
    virtual void onCancelled(int error, const std::string& message) = 0;
};

} // namespace services
