// Map files: any text either reads into a map or gives false with an error.
#include "engine/tilemap/TMXMapInfo.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::TMXMapInfo info;
    info.initWithXML(std::string(reinterpret_cast<const char*>(data), size), "background/fuzz/fuzz.tmx");
    return 0;
}
