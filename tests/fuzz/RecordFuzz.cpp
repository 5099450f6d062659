// The player's record file: whatever bytes lie in it, the store opens it or refuses it, and a store that
// opened reads its whole tree.
#include "services/database/DatabaseStore.h"
#include "services/database/DbPath.h"
#include "services/database/DbValue.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

std::filesystem::path folder() {
    static const std::filesystem::path path = [] {
        auto made =
            std::filesystem::temp_directory_path() / ("orvik-fuzz-record-" + std::to_string(getpid()));
        std::filesystem::create_directories(made);
        return made;
    }();
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto dir = folder();
    for (const char* name : {"records.db", "records.db-wal", "records.db-shm"}) {
        std::filesystem::remove(dir / name);
    }
    {
        std::ofstream file(dir / "records.db", std::ios::binary);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    services::DatabaseStore store(dir.string());
    if (store.open()) {
        services::DbValue root;
        store.read(services::DbPath(), root);
    }
    return 0;
}
