#pragma once

#include <string>

// The part that every layout record of the idle-battle screens shares: which picture or file the
// element uses, its name (node name and key in the scene's maps) and the detail text that the
// element's class reads for extra options.
class ResourceBase {
public:
    std::string frameName;
    std::string fileName;
    std::string filePath;
    std::string name;
    std::string detailInfo;
};
