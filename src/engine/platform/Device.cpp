/*
 * Reaches the desktop through SDL and one helper process, with a fallback for when SDL's video is
 * not running: the clipboard becomes a string inside the process, the screen saver choice is only
 * remembered, and a message is only logged. Addresses must pass isOpenableURL() before openURL()
 * starts anything.
 */
#include "engine/platform/Device.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

namespace engine {

namespace {

bool keepScreenOn = false;
std::string& ownClipboard() {
    static std::string text;
    return text;
}

bool videoReady() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

// A display the player can see: a real video driver with a desktop session behind it.
bool displayExists() {
    if (!videoReady()) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) {
        return false;
    }
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

bool startsWithNoCase(const std::string& text, const char* prefix) {
    const size_t length = std::strlen(prefix);
    if (text.size() < length) {
        return false;
    }
    for (size_t i = 0; i < length; ++i) {
        // tolower() is undefined for negative values, which a plain char above 0x7f can be.
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

void Device::setKeepScreenOn(bool on) {
    keepScreenOn = on;
    if (videoReady()) {
        on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

bool Device::isKeepScreenOn() {
    return keepScreenOn;
}

bool Device::isOpenableURL(const std::string& url) {
    const size_t schemeLength = startsWithNoCase(url, "https://")  ? 8
                                : startsWithNoCase(url, "http://") ? 7
                                                                   : 0;
    if (schemeLength == 0 || url.size() == schemeLength) {
        return false;
    }
    for (const char c : url) {
        // Refuses spaces, control characters and DEL. That covers an embedded NUL, at which the
        // argument given to the opener would end early.
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) {
            return false;
        }
    }
    return true;
}

bool Device::openURL(const std::string& url) {
    if (!isOpenableURL(url)) {
        log("Device: refused to open \"%s\": only http and https addresses open", url.c_str());
        return false;
    }
    std::string program = "xdg-open";
    std::string address = url;
    // The argument array needs writable strings, hence the local copies.
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        log("Device: cannot open %s: xdg-open is not available", url.c_str());
        return false;
    }
    // The opener hands the address to the browser and exits; collect it without holding up the frame.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

bool Device::setClipboardText(const std::string& text) {
    ownClipboard() = text;
    // Without video the copy in the process is enough, so this counts as success.
    return !videoReady() || SDL_SetClipboardText(text.c_str()) == 0;
}

std::string Device::getClipboardText() {
    if (!videoReady()) {
        return ownClipboard();
    }
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocates the text, so it goes back through SDL_free() once copied.
    SDL_free(text);
    return result;
}

void Device::messageBox(const std::string& message, const std::string& title) {
    log("[%s] %s", title.c_str(), message.c_str());
    if (displayExists()) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr);
    }
}

} // namespace engine
