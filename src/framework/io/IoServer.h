#pragma once

#include <memory>

#include "framework/core/RefCount.h"
#include "framework/io/URI.h"

namespace IO {

class AssignRegistry;
class Stream;

// Creates file streams for locations, over the assign registry (created here when none exists).
class IoServer : public Core::RefCount {
    CORE_DECLARE_CLASS_NO_CREATE(IoServer)
public:
    static std::shared_ptr<IoServer> Create();
    static IoServer* Instance() { return ms_pSingleton; }

    IoServer();
    ~IoServer() override;

    // A new file stream carrying the location; the caller sets its file name before opening it.
    std::shared_ptr<Stream> CreateStream(const URI& uri) const;
    AssignRegistry* GetAssignRegistry() const { return m_pAssigns; }

private:
    static IoServer* ms_pSingleton;
    AssignRegistry* m_pAssigns = nullptr;
};

} // namespace IO
