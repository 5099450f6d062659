#pragma once

#include <string>

namespace services {

// A random id of letters and digits from the system's secure source, for user ids and one-time tokens.
std::string makeRandomId(std::size_t length);

} // namespace services
