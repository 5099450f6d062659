#pragma once

#include <memory>

#include "framework/core/RefCount.h"

namespace ActionGame {

// The frame clock of the entity layer: the last frame's time, the total time and a time scale that,
// once slowed, recovers towards 1 over a given time. This base is fed its frame time; ActionTimeServer
// measures it.
class TimeServer : public Core::RefCount {
    CORE_DECLARE_CLASS_NO_CREATE(TimeServer)
public:
    static std::shared_ptr<TimeServer> Create();
    static TimeServer* Instance() { return ms_pSingleton; }

    TimeServer();
    ~TimeServer() override;

    virtual bool Open();
    virtual void Close();
    // Recovers the time scale with the previous frame's time.
    virtual void OnFrame();

    bool IsOpen() const { return m_IsOpen; }
    float GetFrameTime() const { return m_FrameTime; }
    void SetFrameTime(float seconds) { m_FrameTime = seconds; }
    float GetTime() const { return m_Time; }
    float GetTimeScale() const { return m_TimeScale; }
    // Slows (or speeds) time to `scale`, rising by 0.3 a second for `recoveryTime` seconds, then 1.
    void SetTimeScale(float scale, float recoveryTime) {
        m_TimeScale = scale;
        m_RecoveryTime = recoveryTime;
    }
    float GetRecoveryTime() const { return m_RecoveryTime; }

protected:
    bool m_IsOpen = false;
    float m_FrameTime = 0.0f;
    float m_Time = 0.0f;
    float m_TimeScale = 1.0f;
    float m_RecoveryTime = 0.0f;

private:
    static TimeServer* ms_pSingleton;
};

} // namespace ActionGame
