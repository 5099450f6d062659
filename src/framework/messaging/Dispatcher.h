#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/messaging/Port.h"

namespace Messaging {

// Routes each message to the ports that accept its identifier. Ports are held weakly: one that has
// gone is skipped.
class Dispatcher : public Port {
    CORE_DECLARE_CLASS(Dispatcher)
public:
    void AttachPort(const std::shared_ptr<Port>& port);
    void HandleMessage(std::shared_ptr<Message> message) override;

private:
    std::map<const Id*, std::vector<std::weak_ptr<Port>>> m_Routes;
};

} // namespace Messaging
