/*
 * Keeps one process-wide stop hook and routes each stop request to it, or to the director when the
 * hook is empty.
 */
#include "app/GameStop.h"

#include "engine/scene/Director.h"

#include <utility>

namespace GameStop {

namespace {

Hook& installed() {
    static Hook hook;
    return hook;
}

} // namespace

void SetHook(Hook hook) {
    installed() = std::move(hook);
}

void Stop(const std::string& reason) {
    if (installed()) {
        installed()(reason);
        return;
    }
    engine::Director::getInstance()->end(reason);
}

} // namespace GameStop
