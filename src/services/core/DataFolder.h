#pragma once

#include <string>

namespace services {

// The folder the services keep their files in: the engine's writable path, without the final "/".
std::string dataFolder();

} // namespace services
