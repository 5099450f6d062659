#pragma once

#include "drive/GameHost.h"

#include <string>

class LayerBase;
#include <vector>

namespace drive {

// The screens and popups the driver can open, in the order --list-screens prints them.
const std::vector<GameHost::Screen>& gameScreens();

// What the road to home needs of the game's screens: the sign-in screen's local sign-in, as its big
// button starts it, and whether home stands ready for input.
void signInLocally();
// Closes a popup as a player would: its close button, or else the back key.
void closePopup(LayerBase* popup);
// Presses and releases the back key, as a player closes a popup.
void pressBackKey();
bool homeIsReady();
// Starts the stage with the given key from home, as the ready popup does.
bool enterStageFromHome(GameHost& host, const std::string& key, std::string& error);

} // namespace drive
