/*
 * Steps the time scale back to 1 once per OnFrame, using the stored frame time, and keeps
 * Instance() on the newest clock.
 */
#include "framework/actiongame/TimeServer.h"

namespace ActionGame {

CORE_IMPLEMENT_RTTI(TimeServer, "TimeServer", &Core::RefCount::ms_Rtti, nullptr)

TimeServer* TimeServer::ms_pSingleton = nullptr;

std::shared_ptr<TimeServer> TimeServer::Create() {
    return std::make_shared<TimeServer>();
}

TimeServer::TimeServer() {
    ms_pSingleton = this;
}

TimeServer::~TimeServer() {
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

bool TimeServer::Open() {
    m_IsOpen = true;
    return true;
}

void TimeServer::Close() {
    m_IsOpen = false;
}

void TimeServer::OnFrame() {
    if (m_RecoveryTime > 0.0f) {
        m_TimeScale = static_cast<float>(static_cast<double>(m_TimeScale) + m_FrameTime * 0.3);
        m_RecoveryTime -= m_FrameTime;
    }
    // Tested after the subtraction, so the frame that uses up the recovery time already ends at 1.
    // From scale 0.5 with 1.0 s of recovery and 0.5 s frames, the scale goes to 0.65 and then to
    // 1.
    if (m_RecoveryTime <= 0.0f) {
        m_TimeScale = 1.0f;
    }
}

} // namespace ActionGame
