/*
 * Maps an ASCII letter or digit to its key code by its distance from the start of its run, so each
 * run's enumerators must stay consecutive: 'c' gives KEY_A plus 2.
 */
#include "engine/input/EventKeyboard.h"

namespace engine {

EventKeyboard::KeyCode EventKeyboard::keyCodeForCharacter(char c) {
    const auto offset = [](KeyCode first, int by) {
        return static_cast<KeyCode>(static_cast<int>(first) + by);
    };
    if (c >= 'a' && c <= 'z') {
        return offset(KeyCode::KEY_A, c - 'a');
    }
    if (c >= 'A' && c <= 'Z') {
        return offset(KeyCode::KEY_CAPITAL_A, c - 'A');
    }
    if (c >= '0' && c <= '9') {
        return offset(KeyCode::KEY_0, c - '0');
    }
    return KeyCode::KEY_NONE;
}

} // namespace engine
