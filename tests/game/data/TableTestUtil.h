#pragma once

#include "app/GameStop.h"
#include "app/UtilManager.h"
#include "data/DataListBase.h"

#include <string>
#include <vector>

namespace tabletest {

// Records the stops and message boxes of one test instead of ending the process.
class StopRecorder {
public:
    StopRecorder() {
        GameStop::SetHook([this](const std::string& reason) { stops.push_back(reason); });
        UtilManager::SetMessageBoxHook(
            [this](const std::string& text, const std::string&) { messages.push_back(text); });
    }
    ~StopRecorder() {
        GameStop::SetHook(nullptr);
        UtilManager::SetMessageBoxHook(nullptr);
    }
    StopRecorder(const StopRecorder&) = delete;
    StopRecorder& operator=(const StopRecorder&) = delete;

    std::vector<std::string> stops;
    std::vector<std::string> messages;
};

// The text a table wrote into its checksum stream.
inline std::string checksumText(DataListBase& list) {
    return list.GetChecksumStream().str();
}

} // namespace tabletest
