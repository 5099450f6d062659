#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// TMXLayerData turns the text of a tile layer's data element into tile GIDs, row by row from the top:
// CSV, or base64 of little-endian 32-bit values, plain or compressed with zlib or gzip. The flip bits in
// the top of each GID are kept.
class TMXLayerData {
public:
    // encoding is "csv" or "base64"; compression is "", "zlib" or "gzip". false with the reason in error.
    static bool decode(std::string_view text, const std::string& encoding, const std::string& compression,
                       std::vector<uint32_t>& gids, std::string& error);

    static bool decodeBase64(std::string_view text, std::vector<uint8_t>& bytes);
    static bool inflate(const std::vector<uint8_t>& packed, std::vector<uint8_t>& bytes);

private:
    static bool decodeCsv(std::string_view text, std::vector<uint32_t>& gids, std::string& error);
};

} // namespace engine
