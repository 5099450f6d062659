#pragma once

#include <cstdint>

// Item kinds of the idle battle. The equipment kinds 3-14 stand in the same order as the twelve
// equipment positions (enEquipmentIndex 0-11).
enum enItemType : int32_t {
    ITEM_TYPE_FIRST_EQUIPMENT = 3,
    ITEM_TYPE_LAST_EQUIPMENT = 14,
};

inline constexpr int EQUIPMENT_TYPE_COUNT = ITEM_TYPE_LAST_EQUIPMENT - ITEM_TYPE_FIRST_EQUIPMENT + 1;

// Item ranks 0-6, from the commonest to the rarest.
enum enItemRank : int32_t {
    ITEM_RANK_0 = 0,
    ITEM_RANK_1 = 1,
    ITEM_RANK_2 = 2,
    ITEM_RANK_3 = 3,
    ITEM_RANK_4 = 4,
    ITEM_RANK_5 = 5,
    ITEM_RANK_6 = 6,
    ITEM_RANK_COUNT = 7,
};

// The kind of an item option, numbered as the item tables number them.
using enOptionType = int32_t;
