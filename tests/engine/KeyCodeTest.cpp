/*
 * Pins the numeric values of a sample of key codes and checks that typed characters map to the
 * right codes.
 */
#include <gtest/gtest.h>

#include "engine/input/EventKeyboard.h"

namespace {

using engine::EventKeyboard;
using KeyCode = EventKeyboard::KeyCode;

// The game's scripts and tables name keys by number, so these numbers must never move.
TEST(KeyCode, KeepsTheNumbersTheGameNamesKeysBy) {
    // The rows hold both ends of the digit and letter runs: KEY_0 at 76 and KEY_9 at 85 leave just
    // eight numbers for the digits between them.
    const struct {
        KeyCode code;
        int number;
    } table[] = {
        {KeyCode::KEY_BACK, 6},       {KeyCode::KEY_BACKSPACE, 7},   {KeyCode::KEY_TAB, 8},
        {KeyCode::KEY_UP_ARROW, 28},  {KeyCode::KEY_DOWN_ARROW, 29}, {KeyCode::KEY_KP_ENTER, 35},
        {KeyCode::KEY_KP_UP, 37},     {KeyCode::KEY_KP_DOWN, 43},    {KeyCode::KEY_SPACE, 59},
        {KeyCode::KEY_COMMA, 72},     {KeyCode::KEY_0, 76},          {KeyCode::KEY_9, 85},
        {KeyCode::KEY_CAPITAL_A, 93}, {KeyCode::KEY_CAPITAL_Z, 118}, {KeyCode::KEY_A, 124},
        {KeyCode::KEY_Z, 149},        {KeyCode::KEY_ENTER, 164},
    };
    for (const auto& row : table) {
        EXPECT_EQ(static_cast<int>(row.code), row.number);
    }
    // Case matters: 'q' and 'Q' give different codes, one from each letter run of the table.
    EXPECT_EQ(EventKeyboard::keyCodeForCharacter('q'), KeyCode::KEY_Q);
    EXPECT_EQ(EventKeyboard::keyCodeForCharacter('Q'), KeyCode::KEY_CAPITAL_Q);
    EXPECT_EQ(EventKeyboard::keyCodeForCharacter('7'), KeyCode::KEY_7);
}

} // namespace
