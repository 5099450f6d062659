#pragma once

#include "app/CSingletonBase.h"

#include <string>

// Microphone recording, which the game does not offer: every operation does nothing and the queries
// answer false.
class CAudioRecordEngine : public CSingletonBase<CAudioRecordEngine> {
public:
    bool checkMic() const { return false; }
    bool isRecording() const { return false; }
    // Only composes the path of the recording under the writable folder.
    void initRecord(const char* fileName);
    void startRecord() {}
    void stopRecord() {}

private:
    std::string _recordPath;
};
