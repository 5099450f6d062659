/*
 * Clears both fields in place, so one object serves successive stages.
 */
#include "progress/InGameInfo.h"

void InGameInfo::reset() {
    dungeonKey.clear();
    chosenItems.clear();
}
