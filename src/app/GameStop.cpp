#include "app/GameStop.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace GameStop {

namespace {

Hook& installed() {
    static Hook hook;
    return hook;
}

} // namespace

void SetHook(Hook hook) {
    installed() = std::move(hook);
}

void Stop(const std::string& reason) {
    if (installed()) {
        installed()(reason);
        return;
    }
    std::fprintf(stderr, "game stopped: %s\n", reason.c_str());
    std::exit(EXIT_FAILURE);
}

} // namespace GameStop
