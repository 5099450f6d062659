/*
 * Turns clock samples into frame times: Open takes the first sample, and each OnFrame measures
 * from the previous one and adds the result to the running time.
 */
#include "framework/actiongame/ActionTimeServer.h"

#include <algorithm>
#include <chrono>

CORE_IMPLEMENT_RTTI(ActionTimeServer, "ActionTimeServer", &Core::RefCount::ms_Rtti, nullptr)

ActionTimeServer* ActionTimeServer::ms_pSingleton = nullptr;

namespace {

int64_t SystemMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

constexpr float LongestFrame = 0.1f;

} // namespace

std::shared_ptr<ActionTimeServer> ActionTimeServer::Create() {
    return std::make_shared<ActionTimeServer>();
}

ActionTimeServer::ActionTimeServer() : m_Clock(&SystemMicroseconds) {
    ms_pSingleton = this;
}

ActionTimeServer::~ActionTimeServer() {
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

void ActionTimeServer::SetClock(Clock clock) {
    m_Clock = clock ? clock : &SystemMicroseconds;
}

bool ActionTimeServer::Open() {
    TimeServer::Open();
    m_FrameTime = 0.0f;
    // Sampling here keeps the time before Open out of the first frame.
    m_LastSample = m_Clock();
    return true;
}

void ActionTimeServer::OnFrame() {
    TimeServer::OnFrame();
    int64_t now = m_Clock();
    // 16000 microseconds give 0.016 s. A 2 s stall counts as 0.1 s, and the rest is dropped
    // because the next frame measures from now.
    m_FrameTime = std::min(static_cast<float>(now - m_LastSample) / 1000000.0f, LongestFrame);
    m_LastSample = now;
    m_Time += m_FrameTime;
}
