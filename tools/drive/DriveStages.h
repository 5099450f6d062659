#pragma once

#include <string>

namespace drive {

// Stages that only the driver plays: small maps that each show one part of stage play, listed in the
// driver's own stage table (drive/drive_stages.xml, in the game's table format), which play never
// reads. Entering one adds its row to the game's stage table and vouches for its map files, as the
// build does for the shipped stages. True when the key names such a stage; otherwise false, with why.
bool installDriveStage(const std::string& key, std::string& error);

} // namespace drive
