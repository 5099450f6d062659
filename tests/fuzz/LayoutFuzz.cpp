// Layout files: any text either reads into a document or is refused with a LayoutError.
#include "engine/layout/LayoutParser.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    // Imports name a second file; the same bytes stand in for it, so that nested imports are reached.
    engine::layout::LayoutParser parser(
        [&text](const std::string&) { return std::optional<std::string>(text); });
    try {
        parser.parse(text, "fuzz.csd");
    } catch (const engine::layout::LayoutError&) {
    }
    return 0;
}
