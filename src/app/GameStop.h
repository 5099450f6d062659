#pragma once

#include <functional>
#include <string>

// The orderly stop of the game when it cannot go on (data that fails its integrity check, an impossible
// state). The application installs the stop it wants, ending the engine's director; until it does, the
// reason goes to the error stream and the process ends, so that nothing runs on broken data. Callers
// return at once after asking for the stop.
namespace GameStop {

using Hook = std::function<void(const std::string& reason)>;

// An empty hook restores the default stop.
void SetHook(Hook hook);
void Stop(const std::string& reason);

} // namespace GameStop
