/*
 * Converts between UTF-8 and code points without ever failing: input that isn't valid is dropped
 * and conversion goes on after it. Decoding reads a length from the lead byte, gathers the payload
 * bits, then checks the finished value.
 */
#include "engine/text/Utf8.h"

namespace engine {

namespace {

// Length of the sequence a lead byte starts, 0 for a byte that can't start one.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    // C0 and C1 could only start overlong two-byte forms, so they are refused here and the later
    // overlong test needs just lengths 3 and 4.
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 0;
}

} // namespace

std::u32string utf8ToUtf32(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = sequenceLength(lead);
        if (length == 0 || i + size_t(length) > text.size()) {
            ++i;
            continue;
        }
        // The shift leaves the lead's payload bits: for ED 95 9C the mask is 0x0F, giving 0xD,
        // then 0x355, then 0xD55C.
        char32_t code = length == 1 ? lead : char32_t(lead & (0x7F >> length));
        bool valid = true;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + size_t(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
                break;
            }
            code = (code << 6) | (next & 0x3F);
        }
        const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
        if (!valid || overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            // Stepping one byte, not the whole length, keeps a good character after a cut one: E2
            // 82 41 still yields 41.
            ++i;
            continue;
        }
        out.push_back(code);
        i += size_t(length);
    }
    return out;
}

std::string utf32ToUtf8(std::u32string_view text) {
    std::string out;
    for (char32_t c : text) {
        // Surrogates are dropped here, and values past 0x10FFFF match no branch below.
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else if (c <= 0x10FFFF) {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace engine
