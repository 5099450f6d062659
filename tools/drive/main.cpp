// orvik-drive: runs the game on a virtual clock, fed by a script. See docs/driver.md.

#include "drive/Driver.h"
#include "drive/GameHost.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: orvik-drive [--screen NAME | --stage KEY] [--seed N] [--window] SCRIPT\n"
    "       orvik-drive --list-screens\n"
    "SCRIPT is a file of driver commands, or - for standard input.\n";

// Hands back the exit code so that main can end with "return usage(...)" in one step; the reason
// and the help text go to standard error, which leaves standard output to the screen list and the
// driver.
int usage(const std::string& why) {
    std::cerr << "orvik-drive: " << why << "\n" << kUsage;
    return drive::Driver::kExitUnusable;
}

// The digits-only test turns away signs, blanks and an empty text, and the ten-digit limit keeps
// std::stoull from throwing. Ten digits can still exceed 32 bits, so the wide value is compared
// last: "4294967295" passes, while "4294967296" returns false with seed already set to 0. Use seed
// only after a true result.
bool parseSeed(const std::string& text, uint32_t& seed) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 10) {
        return false;
    }
    const unsigned long long value = std::stoull(text);
    seed = uint32_t(value);
    return value <= 0xFFFFFFFFull;
}

} // namespace

int main(int argc, char** argv) {
    drive::DriveRequest request;
    std::string script;
    bool listScreens = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--list-screens") {
            listScreens = true;
        } else if (arg == "--window") {
            request.options.window = true;
        } else if ((arg == "--screen" || arg == "--stage" || arg == "--seed") && !hasValue) {
            // Tested ahead of the branches that read argv[++i], so none of them steps past the
            // last argument.
            return usage(arg + " needs a value");
        } else if (arg == "--screen") {
            request.screen = argv[++i];
        } else if (arg == "--stage") {
            request.stage = argv[++i];
        } else if (arg == "--seed") {
            if (!parseSeed(argv[++i], request.options.seed)) {
                return usage("the seed must be a whole number from 0 to 4294967295");
            }
            // Kept apart from the number, so that "--seed 0" differs from no seed at all.
            request.options.seeded = true;
        } else if (arg.size() > 1 && arg.front() == '-') {
            // A lone "-" is one character long and falls through to become the script name.
            return usage("unknown option " + arg);
        } else if (script.empty()) {
            script = arg;
        } else {
            return usage("one script at a time");
        }
    }

    drive::GameHost host;
    // Listing needs no script, so it comes before the checks below; a bad option has already ended
    // the run in the loop.
    if (listScreens) {
        for (const std::string& name : host.screenNames()) {
            std::cout << name << "\n";
        }
        return 0;
    }
    if (script.empty()) {
        return usage("no script");
    }
    if (!request.screen.empty() && !request.stage.empty()) {
        return usage("--screen and --stage exclude each other");
    }
    if (!request.options.window) {
        // Frames are drawn only for shots, into an invisible surface; sound stays silent.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // The final 0 keeps an audio driver already set in the environment, whereas the 1 above
        // replaces any video driver.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }

    request.scriptName = script;
    drive::Driver driver(host, std::cout, std::cerr);
    if (script == "-") {
        return driver.run(request, std::cin);
    }
    std::ifstream file(script);
    if (!file) {
        std::cerr << "orvik-drive: cannot read " << script << "\n";
        return drive::Driver::kExitUnusable;
    }
    return driver.run(request, file);
}
