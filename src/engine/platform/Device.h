#pragma once

#include <string>

namespace engine {

// Device reaches the few services of the machine the game runs on: keeping the screen awake, opening a
// web address in the user's browser, the clipboard and the native message box. Each works, or quietly
// does nothing, when there is no display.
class Device {
public:
    // Keeps the screen saver away while the game runs (applied to the window when one exists).
    static void setKeepScreenOn(bool on);
    static bool isKeepScreenOn();

    // Opens an http or https address with the desktop's opener, passed as one argument without a
    // shell. Any other address is refused; false also when no opener could be started.
    static bool openURL(const std::string& url);
    static bool isOpenableURL(const std::string& url);

    static bool setClipboardText(const std::string& text);
    static std::string getClipboardText();

    // Logs the message; shows a box (which waits for the player) only when a display exists.
    static void messageBox(const std::string& message, const std::string& title);
};

} // namespace engine
