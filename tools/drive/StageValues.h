#pragma once

#include <string>

namespace drive {

// Reads one named value of the stage being played: where the fox is and what it does, the clock, the
// tally and the spells (docs/driver.md lists the names). False, with the reason, when no stage runs or
// the name is unknown.
bool readStageValue(const std::string& name, double& value, std::string& error);

} // namespace drive
