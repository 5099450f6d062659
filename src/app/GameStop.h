#pragma once

#include <functional>
#include <string>

// The orderly stop of the game when it cannot go on (data that fails its integrity check, an impossible
// state): the engine's director is ended with the reason. Tests and tools install a hook of their own
// in its place; a hook may return, so callers return at once after asking for the stop.
namespace GameStop {

using Hook = std::function<void(const std::string& reason)>;

// An empty hook restores the default stop.
void SetHook(Hook hook);
void Stop(const std::string& reason);

} // namespace GameStop
