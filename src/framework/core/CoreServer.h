#pragma once

#include <memory>

#include "framework/core/RefCount.h"

namespace IO {
class Console;
}

namespace Core {

// Owns the console. The application creates and opens it once at start-up; log calls made before that
// find no console and are dropped.
class CoreServer : public RefCount {
    CORE_DECLARE_CLASS_NO_CREATE(CoreServer)
public:
    static std::shared_ptr<CoreServer> Create();
    static CoreServer* Instance() { return ms_pSingleton; }

    CoreServer();
    ~CoreServer() override;

    void Open();
    void Close();
    bool IsOpen() const { return m_IsOpen; }
    // Nothing to do a frame: the console writes as it is called.
    void Trigger() {}
    const std::shared_ptr<IO::Console>& GetConsole() const { return m_Console; }

private:
    static CoreServer* ms_pSingleton;
    std::shared_ptr<IO::Console> m_Console;
    bool m_IsOpen = false;
};

} // namespace Core
