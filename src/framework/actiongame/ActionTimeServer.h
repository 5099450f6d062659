#pragma once

#include <cstdint>

#include "framework/actiongame/TimeServer.h"

// The time server that measures each frame on the system clock, at most 0.1 s a frame.
class ActionTimeServer : public ActionGame::TimeServer {
    CORE_DECLARE_CLASS_NO_CREATE(ActionTimeServer)
public:
    using Clock = int64_t (*)(); // microseconds

    static std::shared_ptr<ActionTimeServer> Create();
    static ActionTimeServer* Instance() { return ms_pSingleton; }

    ActionTimeServer();
    ~ActionTimeServer() override;

    bool Open() override;
    // Nothing to release.
    void Close() override {}
    void OnFrame() override;

    // The system clock unless another is given.
    void SetClock(Clock clock);

private:
    static ActionTimeServer* ms_pSingleton;
    Clock m_Clock;
    int64_t m_LastSample = 0;
};
