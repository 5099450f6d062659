#pragma once

#include <string>

// What the last idle-battle popup reported to the screen that opened it. The popup writes its scene
// name and the command ("close", or the pressed menu: "ok", "cancel", "yes", "no"); a screen that asks
// a question stores its own key first and reads it back when the answer arrives. The game-status record
// holds the one instance, with the numeric result code beside it.
class PopupSceneResult {
public:
    std::string sceneName;
    std::string command;
    std::string questionKey;
};
