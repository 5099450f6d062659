#pragma once

#include <string>
#include <unordered_map>

// The integrity values built into the program: the checksum of every table and the hash of every stage
// file, computed by the build from the shipped files. A program built without them (the tool that
// computes them) holds none, so every check fails there.
namespace DataPresets {

struct Values {
    std::unordered_map<std::string, int> tableChecksums;
    std::unordered_map<std::string, int> stageFileHashes;
};

const Values& Get();
// Called once while the program loads, by the source the build generates.
void Install(Values values);

} // namespace DataPresets
