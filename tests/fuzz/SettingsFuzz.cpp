// The service settings a player may copy into the data folder: any file reads as settings, falling back
// to the shipped values where it is unreadable.
#include "services/settings/Settings.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("orvik-fuzz-settings-" + std::to_string(getpid()) + ".json"))
                                        .string();
    {
        std::ofstream file(path, std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    services::Settings::load(path, path);
    return 0;
}
