#pragma once

#include <string>

// The path pieces of the player's record in the database, shared by the loader, the writers and the
// write queue. The record of a player lies under "/users/$uid/"; the queue puts the signed-in user id
// in place of "$uid". Numbers in child names are written in decimal, so the amount of item 12 lives
// at item/index_12/amount.
namespace DbKey {

inline const std::string SEPARATOR = "/";
inline const std::string USERS = "users";
inline const std::string UID = "$uid";

inline const std::string COMMON = "common";
inline const std::string ITEM = "item";
inline const std::string ADVENTURE_CHAPTER = "adventure_chapter";
inline const std::string ADVENTURE_DIFFICULTY = "adventure_difficulty";
inline const std::string SETTING = "setting";
inline const std::string QUEST = "quest";

inline const std::string PREFIX_INDEX = "index_";
inline const std::string PREFIX_CHAPTER = "chapter_";
inline const std::string PREFIX_DIFFICULTY = "difficulty_";
inline const std::string PREFIX_KEY = "key_";

inline const std::string JOIN_TIME = "join_time";
inline const std::string LAST_VISITED_TIME = "last_visited_time";
inline const std::string LAST_TICKET_TIME = "last_ticket_time";
inline const std::string REVIEW_RATING = "review_rating";
inline const std::string TUTORIAL_STATE = "tutorial_state";
inline const std::string AUTO_USE_INGAME_ITEM = "auto_use_ingame_item";
inline const std::string USED_COUPON = "used_coupon";

inline const std::string AMOUNT = "amount";
inline const std::string LOCKED = "locked";

inline const std::string PLAY_COUNT = "play_count";
inline const std::string CLEAR_COUNT = "clear_count";
inline const std::string DEFEAT_COUNT = "defeat_count";
inline const std::string PLAY_TIME = "play_time";

inline const std::string STEP = "step";
inline const std::string VALUE = "value";
inline const std::string STATE = "state";

inline const std::string RIGHT_JOYSTICK = "right_joystick";
inline const std::string BGM_ON = "bgm_on";
inline const std::string EFFECT_ON = "effect_on";
inline const std::string BGM_VOLUME = "bgm_volume";
inline const std::string EFFECT_VOLUME = "effect_volume";

} // namespace DbKey
