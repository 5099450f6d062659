#pragma once

// The one operation that grants (delta above 0) or spends (below 0) an item, by the type of its item
// row: counted items never drop below 0 and are saved at once, a chapter unlock opens the next
// unlockable chapter, a paid in-game item is counted like the others. An unknown type stops the game.
class UserManagerHelper {
public:
    static void saveItemData(int itemIndex, int delta);
};
