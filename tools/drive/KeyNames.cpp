/*
 * Turns a key name from a script into the engine's key code. One character goes to the engine's
 * own character lookup, a longer word to a fixed table, and what is left is tried as a function
 * key. A name that fits none of these gives nullopt.
 */
#include "drive/KeyNames.h"

#include <map>

namespace drive {

using KeyCode = engine::EventKeyboard::KeyCode;

std::optional<KeyCode> keyCodeNamed(const std::string& name) {
    // A single character is settled here even when it has no key, so "f" is the letter and never
    // reaches the function-key step without digits.
    if (name.size() == 1) {
        const KeyCode code = engine::EventKeyboard::keyCodeForCharacter(name.front());
        return code == KeyCode::KEY_NONE ? std::nullopt : std::optional(code);
    }
    static const std::map<std::string, KeyCode> named{
        {"back", KeyCode::KEY_BACK},
        {"escape", KeyCode::KEY_ESCAPE},
        {"return", KeyCode::KEY_RETURN},
        {"enter", KeyCode::KEY_KP_ENTER},
        {"space", KeyCode::KEY_SPACE},
        {"tab", KeyCode::KEY_TAB},
        {"backspace", KeyCode::KEY_BACKSPACE},
        {"delete", KeyCode::KEY_DELETE},
        {"insert", KeyCode::KEY_INSERT},
        {"home", KeyCode::KEY_HOME},
        {"end", KeyCode::KEY_END},
        {"pageup", KeyCode::KEY_PG_UP},
        {"pagedown", KeyCode::KEY_PG_DOWN},
        {"left", KeyCode::KEY_LEFT_ARROW},
        {"right", KeyCode::KEY_RIGHT_ARROW},
        {"up", KeyCode::KEY_UP_ARROW},
        {"down", KeyCode::KEY_DOWN_ARROW},
        {"shift", KeyCode::KEY_LEFT_SHIFT},
        {"ctrl", KeyCode::KEY_LEFT_CTRL},
        {"alt", KeyCode::KEY_LEFT_ALT},
        {"menu", KeyCode::KEY_MENU},
    };
    // The words match in lower case only, while function keys also accept a capital F.
    if (const auto it = named.find(name); it != named.end()) {
        return it->second;
    }
    // The length limit leaves one or two digits, so std::stoi can neither overflow nor get an
    // empty string.
    if (name.size() <= 3 && (name[0] == 'f' || name[0] == 'F')) {
        const std::string digits = name.substr(1);
        if (digits.find_first_not_of("0123456789") == std::string::npos) {
            const int n = std::stoi(digits);
            if (n >= 1 && n <= 12) {
                // Counts on F1 to F12 having consecutive codes: "f5" gives KEY_F1 + 4. "f0" and
                // "f13" fail the range test and end as nullopt.
                return KeyCode(int(KeyCode::KEY_F1) + n - 1);
            }
        }
    }
    return std::nullopt;
}

} // namespace drive
