#pragma once

#include "framework/core/AppHooks.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Shared pieces of the fuzz targets. A data fault that the game treats as fatal shows its message box
// and ends the program on purpose; the targets turn that box into an exception, so that only real
// faults (crashes, sanitizer reports, hangs) reach the fuzzer.
namespace fuzz {

struct OrderlyStop {
    std::string message;
};

inline void throwOnMessageBox(const char* message, const char*) {
    throw OrderlyStop{message != nullptr ? message : ""};
}

inline void installStopHook() {
    Core::SetMessageBoxHook(&throwOnMessageBox);
}

inline std::string textOf(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

} // namespace fuzz
