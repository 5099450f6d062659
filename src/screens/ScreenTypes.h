#pragma once

// The numbers of the shop that the out-game screens share with the rest of the game. The shop table
// keeps both as plain ints, under the same two names; these constants are their values.

using ShopType = int;
using CostType = int;

// Which list a shop row belongs to: the shop table's outer key. The first holds the ready popup's two
// paid in-game items, keyed by PaidIngameItemType.
inline constexpr ShopType SHOP_TYPE_PAID_INGAME_ITEM = 1;
inline constexpr ShopType SHOP_TYPE_SHOP_LIST = 2;
inline constexpr ShopType SHOP_TYPE_CHAPTER_UNLOCK = 3;
inline constexpr ShopType SHOP_TYPE_TICKET_OFFER = 4;

// How a shop row is paid.
inline constexpr CostType COST_TYPE_COIN = 0;
inline constexpr CostType COST_TYPE_VIDEO_AD = 3;
inline constexpr CostType COST_TYPE_FREE = 4;
