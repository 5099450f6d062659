#pragma once

#include <string>
#include <string_view>

namespace engine {

// Decodes UTF-8 into code points. Text cut in the middle of a character, stray continuation bytes,
// overlong forms, surrogates and values past U+10FFFF are skipped byte by byte, so any byte string
// decodes to the valid characters it holds.
std::u32string utf8ToUtf32(std::string_view text);
std::string utf32ToUtf8(std::u32string_view text);

} // namespace engine
