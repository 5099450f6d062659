/*
 * Decodes the text of a layer's data element into 32-bit tile numbers. decode picks the path: CSV
 * goes straight to decodeCsv, while base64 goes through decodeBase64, then inflate if a
 * compression is named, and is joined four bytes at a time. No state is kept between calls.
 * Results are appended to the caller's vector, so it should start empty, and its content means
 * nothing after a false.
 */
#include "engine/tilemap/TMXLayerData.h"

#include <charconv>
#include <zlib.h>

namespace engine {

namespace {

// Gives -1 for a character outside the alphabet. That includes '=' and whitespace, so the caller
// has to handle those first.
int base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') {
        return c - 'A';
    }
    if (c >= 'a' && c <= 'z') {
        return c - 'a' + 26;
    }
    if (c >= '0' && c <= '9') {
        return c - '0' + 52;
    }
    return c == '+' ? 62 : c == '/' ? 63 : -1;
}

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

} // namespace

bool TMXLayerData::decodeBase64(std::string_view text, std::vector<uint8_t>& bytes) {
    uint32_t buffer = 0;
    int bits = 0;
    size_t padding = 0;
    for (const char c : text) {
        if (isSpace(c)) {
            continue;
        }
        if (c == '=') {
            ++padding;
            continue;
        }
        const int digit = base64Digit(c);
        // Padding may only end the text: a digit after '=' fails.
        if (digit < 0 || padding > 0) {
            return false;
        }
        // Each digit adds six bits, and a byte leaves once eight are waiting. "TQ==" gives 19 and
        // 16, so buffer is 1232 with 12 bits; shifting right by 4 yields 77.
        buffer = (buffer << 6) | uint32_t(digit);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(uint8_t(buffer >> bits));
        }
    }
    // A last group of two or three digits leaves 4 or 2 spare bits. A lone digit leaves 6, too few
    // for a byte, and fails. Missing padding is accepted.
    return padding <= 2 && bits < 6;
}

bool TMXLayerData::inflate(const std::vector<uint8_t>& packed, std::vector<uint8_t>& bytes) {
    z_stream stream{};
    // 15 + 32: accept both the zlib and the gzip header.
    if (inflateInit2(&stream, 15 + 32) != Z_OK) {
        return false;
    }
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = uInt(packed.size());
    uint8_t chunk[16384];
    int status = Z_OK;
    // Each pass unpacks at most one chunk. Input that stops early makes zlib report Z_BUF_ERROR
    // once it can't progress, which ends the loop with false.
    while (status == Z_OK) {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = ::inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + (sizeof chunk - stream.avail_out));
    }
    // Frees zlib's state on the failing path too, so the loop must break rather than return.
    inflateEnd(&stream);
    return status == Z_STREAM_END;
}

bool TMXLayerData::decodeCsv(std::string_view text, std::vector<uint32_t>& gids, std::string& error) {
    size_t pos = 0;
    while (pos < text.size()) {
        while (pos < text.size() && isSpace(text[pos])) {
            ++pos;
        }
        if (pos == text.size()) {
            break;
        }
        uint32_t gid = 0;
        const auto [end, ec] = std::from_chars(text.data() + pos, text.data() + text.size(), gid);
        // Catches an empty entry as in "1,,2", a minus sign and a number beyond 32 bits.
        if (ec != std::errc()) {
            error = "bad number in CSV tile data near \"" + std::string(text.substr(pos, 12)) + "\"";
            return false;
        }
        gids.push_back(gid);
        pos = size_t(end - text.data());
        while (pos < text.size() && isSpace(text[pos])) {
            ++pos;
        }
        if (pos < text.size()) {
            if (text[pos] != ',') {
                error = "CSV tile data expects a comma near \"" + std::string(text.substr(pos, 12)) + "\"";
                return false;
            }
            ++pos;
        }
    }
    return true;
}

bool TMXLayerData::decode(std::string_view text, const std::string& encoding, const std::string& compression,
                          std::vector<uint32_t>& gids, std::string& error) {
    if (encoding == "csv") {
        if (!compression.empty()) {
            error = "CSV tile data cannot be compressed";
            return false;
        }
        return decodeCsv(text, gids, error);
    }
    if (encoding != "base64") {
        error = "unknown tile data encoding \"" + encoding + "\"";
        return false;
    }
    std::vector<uint8_t> bytes;
    if (!decodeBase64(text, bytes)) {
        error = "tile data is not valid base64";
        return false;
    }
    if (compression == "zlib" || compression == "gzip") {
        std::vector<uint8_t> packed;
        // Leaves bytes empty, since inflate appends to its output.
        packed.swap(bytes);
        if (!inflate(packed, bytes)) {
            error = "tile data does not unpack (" + compression + ")";
            return false;
        }
    } else if (!compression.empty()) {
        error = "unsupported tile data compression \"" + compression + "\"";
        return false;
    }
    if (bytes.size() % 4 != 0) {
        error = "tile data is not a whole number of tiles";
        return false;
    }
    // The bytes 05 00 00 80 become 0x80000005: tile 5 with the horizontal flip bit. The check
    // above keeps i + 3 in range.
    for (size_t i = 0; i < bytes.size(); i += 4) {
        gids.push_back(uint32_t(bytes[i]) | uint32_t(bytes[i + 1]) << 8 | uint32_t(bytes[i + 2]) << 16 |
                       uint32_t(bytes[i + 3]) << 24);
    }
    return true;
}

} // namespace engine
