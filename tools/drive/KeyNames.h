#pragma once

#include "engine/input/EventKeyboard.h"

#include <optional>
#include <string>

namespace drive {

// The key a script names: a single character is that character's key ("a" and "A" differ, as they do on
// the keyboard); longer names are the keys that have no character: back (also escape), return, enter,
// space, tab, backspace, delete, insert, home, end, pageup, pagedown, left, right, up, down, shift, ctrl,
// alt, menu, f1 to f12.
std::optional<engine::EventKeyboard::KeyCode> keyCodeNamed(const std::string& name);

} // namespace drive
