/*
 * Looks up the item's row in the item table and lets its type decide what a grant or a spend does.
 * Counted items and paid in-game items change the amount in the player's record and then send that
 * item to the server. A chapter unlock goes to the chapter manager instead. Bad input stops the
 * game and leaves the amounts unchanged.
 */
#include "progress/UserManagerHelper.h"

#include "app/CEnv.h"
#include "app/GameStop.h"
#include "app/MyApplication.h"
#include "app/SceneBase.h"
#include "app/UtilManager.h"
#include "data/DataItem.h"
#include "data/DataItemList.h"
#include "data/ResourceManager.h"
#include "progress/CUserManager.h"
#include "progress/ChapterManager.h"
#include "progress/UserDbKeys.h"
#include "progress/UserInfoManager.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace {

// The item types of the item table that a grant knows.
enum ItemType {
    ITEM_TYPE_COINS = 10,
    ITEM_TYPE_COUNTED = 11,
    ITEM_TYPE_TICKETS = 12,
    ITEM_TYPE_CHAPTER_UNLOCK = 30,
    ITEM_TYPE_PAID_INGAME = 1000,
};

// Adds in 64 bits so that the sum cannot overflow before it is clamped. An amount of 3 with delta
// -5 becomes 0, not -2, so a caller that needs the full price paid must check the amount
// beforehand.
void addClamped(ItemDb& entry, int delta) {
    const std::int64_t amount = static_cast<std::int64_t>(entry.amount) + delta;
    entry.amount = static_cast<int>(std::clamp<std::int64_t>(amount, 0, INT_MAX));
}

// Converts the known types to indexes and compares, because the opposite conversion stops the game
// for an index it doesn't know.
bool isPaidIngameItem(int itemIndex) {
    UtilManager* util = CSingletonBase<UtilManager>::getInstance();
    return itemIndex == util->convertToItemIndex(PAID_INGAME_ITEM_SPELL_POINT) ||
           itemIndex == util->convertToItemIndex(PAID_INGAME_ITEM_EXTRA_TIME);
}

void stop(const std::string& reason) {
    GameStop::Stop("UserManagerHelper: " + reason);
}

} // namespace

void UserManagerHelper::saveItemData(int itemIndex, int delta) {
    CUserManager* user = CSingletonBase<CEnv>::getInstance()->getUserManager();
    std::shared_ptr<DataItemList> items = CSingletonBase<ResourceManager>::getInstance()->m_DataItemList;
    std::shared_ptr<DataItem> row = items ? items->getData(itemIndex) : nullptr;
    // Without a row there is no type to choose by, so an index missing from the table is refused
    // before the record is touched.
    if (user == nullptr || !row) {
        stop("no item " + std::to_string(itemIndex) + " in the item table to grant or spend");
        return;
    }
    ItemDb& entry = user->getItemDb(itemIndex);
    switch (row->itemType) {
    case ITEM_TYPE_COINS:
    case ITEM_TYPE_COUNTED:
    case ITEM_TYPE_TICKETS:
        addClamped(entry, delta);
        user->setDataToServer(DbKey::ITEM, itemIndex);
        // The layers are refreshed after the amount has changed, so they can show the new value.
        // There may be no current scene.
        if (SceneBase* scene = MyApplication::GetCurrentScene()) {
            scene->UpdateAllAssetLayers();
        }
        return;
    case ITEM_TYPE_CHAPTER_UNLOCK: {
        std::shared_ptr<ChapterManager> chapters =
            CSingletonBase<UserInfoManager>::getInstance()->getChapterManager();
        // delta plays no part here: one call opens one chapter, and -1 means that none is waiting.
        const int chapter = chapters->getUnlockableChapterNo(0);
        if (chapter == -1) {
            stop("a chapter unlock with no chapter waiting to be unlocked");
            return;
        }
        chapters->unlockChapter(0, chapter);
        return;
    }
    case ITEM_TYPE_PAID_INGAME:
        if (!isPaidIngameItem(itemIndex)) {
            // The conversion stops the game for any other index.
            CSingletonBase<UtilManager>::getInstance()->convertToPaidIngameItemType(itemIndex);
            return;
        }
        addClamped(entry, delta);
        user->setDataToServer(DbKey::ITEM, itemIndex);
        return;
    default:
        stop("item " + std::to_string(itemIndex) + " has the unknown type " + std::to_string(row->itemType));
        return;
    }
}
