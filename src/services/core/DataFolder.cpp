#include "services/core/DataFolder.h"

#include "engine/files/FileUtils.h"

namespace services {

std::string dataFolder() {
    std::string folder = engine::FileUtils::getInstance()->getWritablePath();
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

} // namespace services
