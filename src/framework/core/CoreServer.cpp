/*
 * Creates and opens the console in Open, gives up its reference in Close, and keeps Instance() on
 * the newest server.
 */
#include "framework/core/CoreServer.h"

#include "framework/io/Console.h"

namespace Core {

CORE_IMPLEMENT_RTTI(CoreServer, "Core::CoreServer", &RefCount::ms_Rtti, nullptr)

CoreServer* CoreServer::ms_pSingleton = nullptr;

std::shared_ptr<CoreServer> CoreServer::Create() {
    return std::make_shared<CoreServer>();
}

CoreServer::CoreServer() {
    ms_pSingleton = this;
}

CoreServer::~CoreServer() {
    // Closing comes before the pointer is cleared, so Instance() can still return this server
    // while the console is released.
    if (m_IsOpen) {
        Close();
    }
    if (ms_pSingleton == this) {
        ms_pSingleton = nullptr;
    }
}

void CoreServer::Open() {
    m_IsOpen = true;
    m_Console = IO::Console::Create();
    m_Console->Open();
}

void CoreServer::Close() {
    m_Console.reset();
    m_IsOpen = false;
}

} // namespace Core
