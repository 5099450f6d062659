#pragma once

#include <string>

// The two halves of the idle-battle inventory screen. Item-info nodes of the left card have names
// starting "l_", those of the right card "r_".
enum enUIPos : int {
    UI_POS_LEFT = 0,
    UI_POS_RIGHT = 1,
};

// A name whose first letter is 'l' belongs to the left half; every other name to the right half.
inline enUIPos uiPosFromNodeName(const std::string& name) {
    return !name.empty() && name.front() == 'l' ? UI_POS_LEFT : UI_POS_RIGHT;
}
